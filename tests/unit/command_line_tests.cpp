// The command-line tail cut from the full command line, and the switches matched on it.
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/command_line.h"
#include "app/text_ring.h"
#include "resources/resource.h"

namespace {

struct LineCase {
    const char* commandLine;
    const char* tail;
    int autoSwitch;
    int uninstSwitch;
};

const LineCase kLines[] = {
    {"TW.exe", "", 0, 0},
    {"TW.exe -Auto", "-Auto", 1, 0},
    {"TW.exe   \t -Auto", "-Auto", 1, 0},
    {"TW.exe\x01\x1f -Auto", "-Auto", 1, 0},  // every code from 1 to 32 is white space
    {"TW.exe x-Auto", "x-Auto", 1, 0},        // one leading character of any kind
    {"TW.exe --Auto", "--Auto", 1, 0},
    {"TW.exe xx-Auto", "xx-Auto", 0, 0},
    {"TW.exe -auto", "-auto", 0, 0},          // case-sensitive
    {"TW.exe -AUTO", "-AUTO", 0, 0},
    {"TW.exe -Autox", "-Autox", 0, 0},
    {"TW.exe -Auto ", "-Auto ", 0, 0},        // trailing blank: not the whole tail
    {"TW.exe -Auto extra", "-Auto extra", 0, 0},
    {"TW.exe extra -Auto", "extra -Auto", 0, 0},
    {"TW.exe -Auto -Uninst", "-Auto -Uninst", 0, 0},
    {"TW.exe -Uninst -Auto", "-Uninst -Auto", 0, 0},
    {"TW.exe -Uninst", "-Uninst", 0, 1},
    {"TWUninst.exe /-Uninst", "/-Uninst", 0, 1},
    {"TW.exe x", "x", 0, 0},
    {"\"C:\\Tapwell\\TW.exe\" -Auto", "-Auto", 1, 0},
    {"\"C:\\Program Files\\Tapwell\\TW.exe\" -Auto", "-Auto", 1, 0},
    {"\"C:\\Program Files\\Tapwell\\TW.exe\"", "", 0, 0},
    {"\"C:\\Program Files\\Tapwell\\TW.exe\"-Auto", "-Auto", 1, 0},  // the quote ends it
    {"\"C:\\Program Files\\Tapwell\\TW.exe -Auto", "", 0, 0},      // no closing quote
    {"\"\" -Auto", "-Auto", 1, 0},
    {"C:\\Program Files\\Tapwell\\TW.exe -Auto", "Files\\Tapwell\\TW.exe -Auto", 0, 0},
    {"C:\\Tapwell\\T\xe9W.exe -Auto", "-Auto", 1, 0},  // a code above 127 is no blank
    {"", "", 0, 0},
};

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { g_instance = GetModuleHandleA(nullptr); }
};

TEST_F(CommandLineTest, TailAndSwitchesOfFullCommandLines) {
    for (const LineCase& c : kLines) {
        const char* tail = CommandLineTail(c.commandLine);
        EXPECT_STREQ(c.tail, tail) << "[" << c.commandLine << "]";
        EXPECT_EQ(c.autoSwitch, SwitchPresent(tail, TextRing(IDS_SWITCH_AUTO)))
            << "[" << c.commandLine << "]";
        EXPECT_EQ(c.uninstSwitch, SwitchPresent(tail, TextRing(IDS_SWITCH_UNINST)))
            << "[" << c.commandLine << "]";
    }
}

TEST_F(CommandLineTest, TailPointsIntoTheCommandLine) {
    const char line[] = "\"C:\\Program Files\\Tapwell\\TW.exe\"  -Auto";
    EXPECT_EQ(line + 35, CommandLineTail(line));
    EXPECT_STREQ("", CommandLineTail(nullptr));
}

// Tails as they stand: a blank is one leading character like any other.
TEST_F(CommandLineTest, SwitchOnRawTails) {
    const struct {
        const char* tail;
        int present;
    } cases[] = {
        {" -Auto", 1}, {"\t-Auto", 1}, {"-Auto", 1}, {"  -Auto", 0}, {"", 0}, {"-", 0},
        {"-Aut", 0},   {"Auto", 0},    {"xAuto", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.present, SwitchPresent(c.tail, "-Auto")) << "[" << c.tail << "]";
}

}  // namespace

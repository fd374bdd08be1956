// Installation and removal: installed paths, command lines, the program group's DDE
// conversation with a real server, the desktop link and the removal of the program's files.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <string.h>

#include <string>

#include "app/app_globals.h"
#include "app/text_format.h"
#include "setup/command_lines.h"
#include "setup/desktop_shortcut.h"
#include "setup/install_paths.h"
#include "setup/program_group.h"
#include "setup/program_group_commands.h"
#include "setup/uninstaller.h"
#include "tests/unit/progman_server.h"

namespace {

class SetupTest : public testing::Test {
protected:
    void SetUp() override { g_instance = GetModuleHandleA(nullptr); }
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// --- Installed-copy test and paths ---

TEST_F(SetupTest, InstalledCopyIsRecognisedByTheLengthOfItsFileNameAlone) {
    struct Case {
        const char* path;
        bool installed;
    } cases[] = {
        {"C:\\Program Files\\Tapwell\\TW.exe", true},
        {"D:\\elsewhere\\tw.exe", true},
        {"C:\\Temp\\ab.exe", true},
        {"C:\\Downloads\\Setup.exe", false},
        {"C:\\windows\\TWUninst.exe", false},
        {"C:\\Downloads\\Tapwell.exe", false},
        {"C:\\Program Files\\Tapwell\\TW.exe.", false},
        {"TW.exe", false},  // no backslash: the file name is empty
        {"C:\\Tapwell\\", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.installed, IsInstalledCopyName(c.path, "TW.exe") == 1) << c.path;
}

TEST_F(SetupTest, ProgramFilesDirectoryFallsBackAndLosesOneTrailingBackslash) {
    struct Case {
        const char* stored;
        const char* expected;
    } cases[] = {
        {"", "C:\\Program Files"},  // missing or empty value
        {nullptr, "C:\\Program Files"},
        {"C:\\Program Files", "C:\\Program Files"},
        {"D:\\Apps\\", "D:\\Apps"},
        {"D:\\Apps\\\\", "D:\\Apps\\"},
        {"E:\\", "E:"},
    };
    for (const Case& c : cases) {
        char dir[kPathSize] = "junk";
        EXPECT_EQ(1, ChooseProgramFilesDir(dir, countof(dir), c.stored));
        EXPECT_STREQ(c.expected, dir) << (c.stored ? c.stored : "(null)");
    }
    char dir[kPathSize];
    EXPECT_EQ(0, ChooseProgramFilesDir(dir, countof(dir), Repeat('x', 300).c_str()));
    EXPECT_STREQ("", dir);
}

TEST_F(SetupTest, InstallPathsAreComposedUnderTheProgramAndWindowsDirectories) {
    struct Case {
        const char* programFiles;
        const char* windows;
        const char* programDir;
        const char* uninstaller;
    } cases[] = {
        {"C:\\Program Files", "C:\\windows", "C:\\Program Files\\Tapwell",
         "C:\\windows\\TWUninst.exe"},
        {"C:\\Program Files", "C:\\WINDOWS\\", "C:\\Program Files\\Tapwell",
         "C:\\WINDOWS\\TWUninst.exe"},
        {"D:", "C:\\", "D:\\Tapwell", "C:\\TWUninst.exe"},
    };
    for (const Case& c : cases) {
        InstallPaths paths;
        ASSERT_EQ(1, ComposeInstallPaths(c.programFiles, c.windows, &paths)) << c.windows;
        std::string dir = c.programDir;
        EXPECT_STREQ(c.programFiles, paths.programFilesDir);
        EXPECT_EQ(dir, paths.programDirectory);
        EXPECT_EQ(dir + "\\TW.exe", paths.programPath);
        EXPECT_EQ(dir + "\\Tapwell.dll", paths.libraryPath);
        EXPECT_EQ(dir + "\\Readme.txt", paths.readmePath);
        EXPECT_STREQ(c.uninstaller, paths.uninstallerPath);
    }
}

TEST_F(SetupTest, InstallPathsThatWouldNotFitAreRefusedWhole) {
    // 255 characters fit a buffer; "\Tapwell\Tapwell.dll" is the longest tail (20).
    std::string longest = "C:\\" + Repeat('p', 255 - 20 - 3);
    InstallPaths paths;
    ASSERT_EQ(1, ComposeInstallPaths(longest.c_str(), "C:\\windows", &paths));
    EXPECT_EQ(255u, strlen(paths.libraryPath));
    std::string tooLong = longest + "p";
    EXPECT_EQ(0, ComposeInstallPaths(tooLong.c_str(), "C:\\windows", &paths));
    EXPECT_STREQ("", paths.programPath);
    EXPECT_STREQ("", paths.libraryPath);
    EXPECT_STREQ("", paths.uninstallerPath);
    std::string longWindows = "C:\\" + Repeat('w', 255 - 13 - 3 + 1);
    EXPECT_EQ(0, ComposeInstallPaths("C:\\Program Files", longWindows.c_str(), &paths));
    EXPECT_STREQ("", paths.programPath);
}

TEST_F(SetupTest, CommandLinesQuotePathsWithBlanksAndRefuseWhatDoesNotFit) {
    char line[kPathSize];
    ASSERT_EQ(1, BuildAutostartCommandLine(line, countof(line),
                                           "C:\\Program Files\\Tapwell\\TW.exe"));
    EXPECT_STREQ("\"C:\\Program Files\\Tapwell\\TW.exe\" -Auto", line);
    ASSERT_EQ(1, BuildAutostartCommandLine(line, countof(line), "C:\\Apps\\Tapwell\\TW.exe"));
    EXPECT_STREQ("C:\\Apps\\Tapwell\\TW.exe -Auto", line);
    ASSERT_EQ(1, BuildUninstallCommandLine(line, countof(line), "C:\\windows\\TWUninst.exe"));
    EXPECT_STREQ("C:\\windows\\TWUninst.exe -Uninst", line);
    ASSERT_EQ(1, BuildUninstallCommandLine(line, countof(line), "C:\\My Windows\\TWUninst.exe"));
    EXPECT_STREQ("\"C:\\My Windows\\TWUninst.exe\" -Uninst", line);

    // 255 characters is the limit: the path plus " -Auto" (6) and, with a blank, 2 quotes.
    std::string fits = "C:\\" + Repeat('a', 255 - 6 - 3);
    EXPECT_EQ(1, BuildAutostartCommandLine(line, countof(line), fits.c_str()));
    EXPECT_EQ(255u, strlen(line));
    std::string tooLong = fits + "a";
    EXPECT_EQ(0, BuildAutostartCommandLine(line, countof(line), tooLong.c_str()));
    EXPECT_STREQ("", line);
    std::string blankTooLong = "C:\\a b" + Repeat('a', 255 - 8 - 6 - 2 + 1);
    EXPECT_EQ(0, BuildUninstallCommandLine(line, countof(line), blankTooLong.c_str()));
    EXPECT_STREQ("", line);
}

// --- Program group over DDE ---

struct GroupCase {
    const char* program;
    const char* readme;
    const char* uninstaller;
    const char* uninstallLine;
    const char* expected[kGroupCommandCount];
};

const GroupCase kGroupCases[] = {
    {"C:\\Program Files\\Tapwell\\TW.exe",
     "C:\\Program Files\\Tapwell\\Readme.txt",
     "C:\\WINDOWS\\TWUninst.exe",
     "C:\\WINDOWS\\TWUninst.exe -Uninst",
     {"[CreateGroup(Tapwell)]", "[ShowGroup(Tapwell)]", "[ReplaceItem(Tapwell)]",
      "[AddItem(\"C:\\Program Files\\Tapwell\\TW.exe\",Tapwell)]", "[ReplaceItem(Readme)]",
      "[AddItem(\"C:\\Program Files\\Tapwell\\Readme.txt\",Readme)]",
      "[ReplaceItem(Uninstall Tapwell)]",
      "[AddItem(C:\\WINDOWS\\TWUninst.exe -Uninst,Uninstall Tapwell,C:\\WINDOWS\\TWUninst.exe,1)]",
      "[Reload(Tapwell)]"}},
    {"D:\\Apps\\Tapwell\\TW.exe",
     "D:\\Apps\\Tapwell\\Readme.txt",
     "D:\\WinNT\\TWUninst.exe",
     "D:\\WinNT\\TWUninst.exe -Uninst",
     {"[CreateGroup(Tapwell)]", "[ShowGroup(Tapwell)]", "[ReplaceItem(Tapwell)]",
      "[AddItem(D:\\Apps\\Tapwell\\TW.exe,Tapwell)]", "[ReplaceItem(Readme)]",
      "[AddItem(D:\\Apps\\Tapwell\\Readme.txt,Readme)]", "[ReplaceItem(Uninstall Tapwell)]",
      "[AddItem(D:\\WinNT\\TWUninst.exe -Uninst,Uninstall Tapwell,D:\\WinNT\\TWUninst.exe,1)]",
      "[Reload(Tapwell)]"}},
    {"D:\\Apps\\Tapwell\\TW.exe",
     "D:\\Apps\\Tapwell\\Readme.txt",
     "C:\\My Windows\\TWUninst.exe",
     "\"C:\\My Windows\\TWUninst.exe\" -Uninst",
     {"[CreateGroup(Tapwell)]", "[ShowGroup(Tapwell)]", "[ReplaceItem(Tapwell)]",
      "[AddItem(D:\\Apps\\Tapwell\\TW.exe,Tapwell)]", "[ReplaceItem(Readme)]",
      "[AddItem(D:\\Apps\\Tapwell\\Readme.txt,Readme)]", "[ReplaceItem(Uninstall Tapwell)]",
      "[AddItem(\"C:\\My Windows\\TWUninst.exe\" -Uninst,Uninstall Tapwell,"
      "\"C:\\My Windows\\TWUninst.exe\",1)]",
      "[Reload(Tapwell)]"}},
};

TEST_F(SetupTest, GroupCommandTextsQuotePathsWithBlanks) {
    for (const GroupCase& c : kGroupCases) {
        GroupArguments args;
        ASSERT_EQ(1, PrepareGroupArguments(c.program, c.readme, c.uninstaller, c.uninstallLine,
                                           &args));
        for (int i = 0; i < kGroupCommandCount; ++i) {
            char text[kCommandSize];
            ASSERT_EQ(1, GroupCommandText(i, args, text, countof(text)));
            EXPECT_STREQ(c.expected[i], text) << "command " << i + 1 << " for " << c.uninstaller;
        }
        char text[kCommandSize];
        EXPECT_EQ(0, GroupCommandText(kGroupCommandCount, args, text, countof(text)));
    }
}

TEST_F(SetupTest, GroupArgumentsThatWouldNotFitAreRefused) {
    // A quoted path needs its length plus 3 bytes; the uninstall item its length plus 11.
    std::string quotedFits = "C:\\a b" + Repeat('x', 253 - 6);
    std::string quotedTooLong = quotedFits + "x";
    std::string itemTooLong = "C:\\a b" + Repeat('x', 245 - 6 + 1);
    GroupArguments args;
    EXPECT_EQ(1, PrepareGroupArguments(quotedFits.c_str(), "R", "U", "U -Uninst", &args));
    EXPECT_EQ(255u, strlen(args.programPath));
    EXPECT_EQ(0, PrepareGroupArguments(quotedTooLong.c_str(), "R", "U", "U -Uninst", &args));
    EXPECT_STREQ("", args.programPath);
    EXPECT_EQ(0, PrepareGroupArguments("P", quotedTooLong.c_str(), "U", "U -Uninst", &args));
    EXPECT_EQ(0, PrepareGroupArguments("P", "R", itemTooLong.c_str(), "x", &args));
}

// DDE runs over top-level windows, which Wine creates only where it has a display.
bool CanCreateTopLevelWindows() {
    HWND w = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!w)
        return false;
    DestroyWindow(w);
    return true;
}

constexpr char kNoDisplay[] =
    "no display in this prefix, so no DDE window; the scenario install_group_dde runs "
    "these cases on the rig's display";

class ProgramGroupTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        if (!CanCreateTopLevelWindows())
            GTEST_SKIP() << kNoDisplay;
        ASSERT_EQ(1, StartProgmanServer());
    }
    void TearDown() override { StopProgmanServer(); }
};

TEST_F(ProgramGroupTest, CreateSendsTheNineCommandsInOrderToTheServer) {
    for (const GroupCase& c : kGroupCases) {
        ClearProgmanCommands();
        EXPECT_EQ(1, CreateProgramGroup(c.program, c.readme, c.uninstaller, c.uninstallLine));
        EXPECT_EQ(1, ProgmanConnectionCount()) << "the test's server took the conversation";
        ASSERT_EQ(kGroupCommandCount, ProgmanCommandCount()) << c.uninstaller;
        for (int i = 0; i < kGroupCommandCount; ++i)
            EXPECT_STREQ(c.expected[i], ProgmanCommand(i)) << "command " << i + 1;
    }
}

TEST_F(ProgramGroupTest, DeleteSendsItsOneCommand) {
    EXPECT_EQ(1, DeleteProgramGroup());
    EXPECT_EQ(1, ProgmanConnectionCount());
    ASSERT_EQ(1, ProgmanCommandCount());
    EXPECT_STREQ("[DeleteGroup(Tapwell)]", ProgmanCommand(0));
}

TEST_F(ProgramGroupTest, PathsTooLongForTheirBuffersSendNothing) {
    std::string tooLong = "C:\\a b" + Repeat('x', 250);
    EXPECT_EQ(0, CreateProgramGroup(tooLong.c_str(), "C:\\R.txt", "C:\\U.exe",
                                    "C:\\U.exe -Uninst"));
    EXPECT_EQ(0, ProgmanConnectionCount());
    EXPECT_EQ(0, ProgmanCommandCount());
}

TEST_F(ProgramGroupTest, ExecuteWithoutAFormatSendsNothing) {
    EXPECT_EQ(0, ExecuteGroupCommand(nullptr, "x"));
    EXPECT_EQ(0, ProgmanCommandCount());
}

TEST_F(SetupTest, WithoutAnyServerBothOperationsReturnZeroAndCanRunAgain) {
    // Only where nothing can answer "PROGMAN": without a display no DDE window exists.
    if (CanCreateTopLevelWindows())
        GTEST_SKIP() << "a shell here may answer PROGMAN";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(0, CreateProgramGroup("C:\\P.exe", "C:\\R.txt", "C:\\U.exe",
                                        "C:\\U.exe -Uninst"));
        EXPECT_EQ(0, DeleteProgramGroup());
    }
}

// --- Desktop shortcut ---

std::string FolderPath(int csidl) {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, csidl, nullptr, 0, path);
    return path;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

struct LinkFields {
    std::string target, workingDir, description, arguments;
};

bool ReadLink(const std::string& linkPath, LinkFields* fields) {
    if (FAILED(CoInitialize(nullptr)))
        return false;
    bool ok = false;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkA, reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR wide[MAX_PATH];
            MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide, MAX_PATH);
            if (SUCCEEDED(file->Load(wide, STGM_READ))) {
                char text[MAX_PATH];
                text[0] = 0;
                link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
                fields->target = text;
                text[0] = 0;
                link->GetWorkingDirectory(text, MAX_PATH);
                fields->workingDir = text;
                text[0] = 0;
                link->GetDescription(text, MAX_PATH);
                fields->description = text;
                text[0] = 0;
                link->GetArguments(text, MAX_PATH);
                fields->arguments = text;
                ok = true;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return ok;
}

class ShortcutTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        shared = FolderPath(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\Tapwell.lnk";
        user = FolderPath(CSIDL_DESKTOPDIRECTORY) + "\\Tapwell.lnk";
        DeleteFileA(shared.c_str());
        DeleteFileA(user.c_str());
    }
    void TearDown() override {
        DeleteFileA(shared.c_str());
        DeleteFileA(user.c_str());
    }
    std::string shared, user;
};

TEST_F(ShortcutTest, LinkGoesToTheSharedDesktopOnlyAndStartsTheProgramInItsDirectory) {
    EXPECT_EQ(1, CreateDesktopShortcut("C:\\Program Files\\Tapwell\\TW.exe"));
    ASSERT_TRUE(FileExists(shared)) << shared;
    EXPECT_FALSE(FileExists(user)) << user;
    LinkFields link;
    ASSERT_TRUE(ReadLink(shared, &link));
    EXPECT_STREQ("C:\\Program Files\\Tapwell\\TW.exe", link.target.c_str());
    EXPECT_STREQ("C:\\Program Files\\Tapwell", link.workingDir.c_str());
    EXPECT_STREQ("Tapwell", link.description.c_str());
    EXPECT_STREQ("", link.arguments.c_str());
}

TEST_F(ShortcutTest, DeleteRemovesTheSharedLinkFirstAndTheUserLinkOnlyWithoutIt) {
    ASSERT_EQ(1, CreateShortcutInFolder(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, "Tapwell",
                                        "C:\\Tapwell\\TW.exe"));
    ASSERT_EQ(1, CreateShortcutInFolder(nullptr, CSIDL_DESKTOPDIRECTORY, "Tapwell",
                                        "C:\\Tapwell\\TW.exe"));
    EXPECT_EQ(1, DeleteDesktopShortcut());
    EXPECT_FALSE(FileExists(shared));
    EXPECT_TRUE(FileExists(user));
    EXPECT_EQ(1, DeleteDesktopShortcut());
    EXPECT_FALSE(FileExists(user));
    EXPECT_EQ(0, DeleteShortcutInFolder(nullptr, CSIDL_DESKTOPDIRECTORY, "Tapwell"));
}

TEST_F(ShortcutTest, MissingNamesAndFolderPathsWithoutRoomFail) {
    EXPECT_EQ(0, CreateShortcutInFolder(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, nullptr, "C:\\x"));
    EXPECT_EQ(0,
              CreateShortcutInFolder(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, "Tapwell", nullptr));
    EXPECT_EQ(0, DeleteShortcutInFolder(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, nullptr));
    char path[kPathSize];
    // "\Tapwell.lnk" is 12 characters: a folder of 243 leaves exactly room for it.
    std::string fits = "C:\\" + Repeat('d', 243 - 3);
    EXPECT_EQ(1, ComposeLinkPath(path, countof(path), fits.c_str(), "Tapwell"));
    EXPECT_EQ(fits + "\\Tapwell.lnk", path);
    EXPECT_EQ(0, ComposeLinkPath(path, countof(path), (fits + "d").c_str(), "Tapwell"));
    EXPECT_STREQ("", path);
}

TEST_F(ShortcutTest, WorkingDirectoryIsTheTargetUpToItsLastBackslash) {
    struct Case {
        const char* target;
        const char* dir;
    } cases[] = {
        {"C:\\Program Files\\Tapwell\\TW.exe", "C:\\Program Files\\Tapwell"},
        {"C:\\TW.exe", "C:"},
        {"TW.exe", ""},
    };
    for (const Case& c : cases) {
        char dir[kPathSize] = "junk";
        WorkingDirectoryOf(dir, countof(dir), c.target);
        EXPECT_STREQ(c.dir, dir) << c.target;
    }
}

// --- Removal of the program's files ---

const char* const kProgramFiles[] = {"TW.exe", "Tapwell.dll", "Readme.txt",
                                     "Day.txt", "Month.txt", "Year.txt"};

void CreateSmallFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
    DWORD written;
    ::WriteFile(file, "x", 1, &written, nullptr);
    CloseHandle(file);
}

void FillProgramDirectory(const std::string& dir) {
    CreateDirectoryA(dir.c_str(), nullptr);
    for (const char* name : kProgramFiles)
        CreateSmallFile(dir + "\\" + name);
}

int CountProgramFiles(const std::string& dir) {
    int count = 0;
    for (const char* name : kProgramFiles)
        count += FileExists(dir + "\\" + name);
    return count;
}

void RemoveTree(const std::string& dir) {
    for (const char* name : kProgramFiles)
        DeleteFileA((dir + "\\" + name).c_str());
    DeleteFileA((dir + "\\Notes.txt").c_str());
    RemoveDirectoryA(dir.c_str());
}

TEST_F(SetupTest, StoredPathOfEightCharactersOrFewerRemovesNothing) {
    struct Case {
        const char* dir;
        bool removed;
    } cases[] = {
        {"C:\\twrm7", false},   // 8 characters
        {"C:\\twr6", false},    // 7
        {"C:\\twrm89", true},   // 9
    };
    for (const Case& c : cases) {
        FillProgramDirectory(c.dir);
        ASSERT_EQ(6, CountProgramFiles(c.dir));
        EXPECT_EQ(c.removed ? 1 : 0, RemoveStoredProgramFiles(c.dir)) << c.dir;
        EXPECT_EQ(c.removed ? 0 : 6, CountProgramFiles(c.dir)) << c.dir;
        EXPECT_EQ(!c.removed, FileExists(c.dir)) << c.dir;
        RemoveTree(c.dir);
    }
    EXPECT_EQ(0, RemoveStoredProgramFiles(""));
    EXPECT_EQ(0, RemoveProgramFiles(""));
    EXPECT_EQ(0, RemoveProgramFiles(nullptr));
}

TEST_F(SetupTest, RemovalTakesTheSixFilesAndLeavesAUsersFileAndItsDirectory) {
    char temp[MAX_PATH];
    GetTempPathA(countof(temp), temp);
    std::string dir = std::string(temp) + "tapwell-removal";
    RemoveTree(dir);
    FillProgramDirectory(dir);
    CreateSmallFile(dir + "\\Notes.txt");
    CreateSmallFile(dir + "\\Week.txt");  // not one of the program's files
    EXPECT_EQ(1, RemoveStoredProgramFiles(dir.c_str()));
    EXPECT_EQ(0, CountProgramFiles(dir));
    EXPECT_TRUE(FileExists(dir + "\\Notes.txt"));
    EXPECT_TRUE(FileExists(dir + "\\Week.txt"));
    EXPECT_TRUE(FileExists(dir));

    DeleteFileA((dir + "\\Notes.txt").c_str());
    DeleteFileA((dir + "\\Week.txt").c_str());
    FillProgramDirectory(dir);
    EXPECT_EQ(1, RemoveStoredProgramFiles(dir.c_str()));
    EXPECT_FALSE(FileExists(dir)) << "the emptied directory goes too";
    RemoveTree(dir);
}

TEST_F(SetupTest, RemovalSkipsAFileWhosePathWouldNotFit) {
    char temp[MAX_PATH];
    GetTempPathA(countof(temp), temp);
    std::string dir = std::string(temp) + "tapwell-long";
    CreateDirectoryA(dir.c_str(), nullptr);
    // Padded with a relative part so that "dir\TW.exe" fits and "dir\Tapwell.dll" does not.
    std::string padded = dir;
    while (padded.size() + 1 + strlen("TW.exe") < 255)
        padded += "\\.";
    padded.resize(255 - 7);
    if (padded.back() == '\\')
        padded.pop_back();
    CreateSmallFile(dir + "\\TW.exe");
    CreateSmallFile(dir + "\\Tapwell.dll");
    std::string cutLibrary = padded + "\\Tapwell.dll";
    ASSERT_GT(cutLibrary.size(), 255u);
    EXPECT_EQ(1, RemoveProgramFiles(padded.c_str()));
    EXPECT_FALSE(FileExists(dir + "\\TW.exe"));
    EXPECT_TRUE(FileExists(dir + "\\Tapwell.dll"));
    RemoveTree(dir);
}

}  // namespace

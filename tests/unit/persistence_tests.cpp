// Loading and saving of counters, stored date and options through the real registry.
#include <gtest/gtest.h>
#include <string.h>

#include <set>
#include <string>

#include "app/app_globals.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "counters/settings_store.h"
#include "tests/unit/calendar_day.h"
#include "tests/unit/registry_helpers.h"

namespace {

void SetNumber(const char* name, DWORD value) {
    ASSERT_TRUE(SetRawValue(kProductKey, name, REG_DWORD, &value, 4));
}

// The stored number; -12345 when the value is absent or no REG_DWORD.
LONG StoredNumber(const char* name) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -12345;
    DWORD type = 0, value = 0, size = 4;
    LONG result =
        RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS && type == REG_DWORD ? static_cast<LONG>(value) : -12345;
}

std::string StoredText(const char* name) {
    char text[256];
    return ReadSetting(name, REG_SZ, text, sizeof text) ? text : "<none>";
}

std::set<std::string> StoredValueNames() {
    std::set<std::string> names;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    char name[256];
    DWORD length = sizeof name;
    for (DWORD i = 0; RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) ==
                      ERROR_SUCCESS;
         ++i, length = sizeof name)
        names.insert(name);
    RegCloseKey(key);
    return names;
}

std::string ModuleDirectory() {
    char name[MAX_PATH];
    GetModuleFileNameA(nullptr, name, sizeof name);
    *strrchr(name, '\\') = 0;
    return name;
}

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_instance = GetModuleHandleA(nullptr);
        DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);
        memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters);
        g_autostart = 0;
    }
    void TearDown() override { DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey); }
};

const SYSTEMTIME kToday = CalendarDay(2000, 2, 2, 1);  // Tuesday 2000-02-01

void ExpectDate(LONG year, LONG month, LONG dayOfWeek, LONG day, const char* what) {
    EXPECT_EQ(year, g_counters.date.year) << what;
    EXPECT_EQ(month, g_counters.date.month) << what;
    EXPECT_EQ(dayOfWeek, g_counters.date.dayOfWeek) << what;
    EXPECT_EQ(day, g_counters.date.day) << what;
}

TEST_F(PersistenceTest, FirstStartWritesReleaseAndPathAndTakesToday) {
    g_counters.current[PeriodDay] = 99;
    EXPECT_EQ(1, LoadStateFor(kToday));
    EXPECT_EQ(102, StoredNumber("Release"));
    EXPECT_EQ(ModuleDirectory(), StoredText("Path"));
    EXPECT_EQ(0, g_autostart);
    ExpectDate(2000, 2, 2, 1, "no stored date");
    for (int p = 0; p < kPeriodCount; ++p) {
        EXPECT_EQ(0, g_counters.current[p]) << p;
        EXPECT_EQ(0, g_counters.last[p]) << p;
    }
}

TEST_F(PersistenceTest, AutostartFlagFollowsStoredOption) {
    const DWORD stored[] = {0, 1, 7, 0xFFFFFFFF};
    const LONG flag[] = {0, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        SetNumber("OptionAutostart", stored[i]);
        LoadStateFor(kToday);
        EXPECT_EQ(flag[i], g_autostart) << stored[i];
    }
}

TEST_F(PersistenceTest, LoadStateOverwritesAnEarlierPath) {
    WriteSetting("Path", REG_SZ, "C:\\Elsewhere", 0);
    LoadStateFor(kToday);
    EXPECT_EQ(ModuleDirectory(), StoredText("Path"));
}

TEST_F(PersistenceTest, SaveThenLoadRestoresEveryCounterWithTheSessionShifted) {
    for (int p = 0; p < kPeriodCount; ++p) {
        g_counters.current[p] = 100 + p;
        g_counters.last[p] = 200 + p;
    }
    g_counters.current[PeriodSession] = 417;
    g_counters.date = {1999, 12, 5, 31};
    EXPECT_EQ(1, SaveState());
    EXPECT_EQ(0, StoredNumber("CounterCurrentSession"));
    EXPECT_EQ(417, StoredNumber("CounterLastSession"));

    memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters);
    LoadStateFor(kToday);
    EXPECT_EQ(0, g_counters.current[PeriodSession]);
    EXPECT_EQ(417, g_counters.last[PeriodSession]);
    for (int p = PeriodDay; p <= PeriodYear; ++p) {
        EXPECT_EQ(100 + p, g_counters.current[p]) << p;
        EXPECT_EQ(200 + p, g_counters.last[p]) << p;
    }
    EXPECT_EQ(100 + PeriodTotal, g_counters.current[PeriodTotal]);
    EXPECT_EQ(0, g_counters.last[PeriodTotal]) << "the last Total is never stored";
    ExpectDate(1999, 12, 5, 31, "stored date kept");
}

TEST_F(PersistenceTest, EverySaveWritesTheSameFifteenValuesInOrder) {
    g_counters.current[PeriodSession] = 5;
    g_counters.current[PeriodTotal] = 66;
    g_counters.last[PeriodTotal] = 77;
    g_counters.date = {2000, 2, 0, 27};
    for (int p = PeriodDay; p <= PeriodYear; ++p) {
        g_counters.current[p] = 10 * p;
        g_counters.last[p] = 10 * p + 1;
    }
    SavedValue values[kSavedValueCount];
    FormSavedValues(values);
    SavedValue expected[kSavedValueCount] = {
        {"DateYear", 2000},          {"DateMonth", 2},          {"DateWeek", 0},
        {"DateDay", 27},             {"CounterCurrentSession", 0},
        {"CounterLastSession", 5},   {"CounterCurrentDay", 10}, {"CounterLastDay", 11},
        {"CounterCurrentWeek", 20},  {"CounterLastWeek", 21},   {"CounterCurrentMonth", 30},
        {"CounterLastMonth", 31},    {"CounterCurrentYear", 40}, {"CounterLastYear", 41},
        {"CounterCurrentTotal", 66},
    };
    std::set<std::string> expectedNames;
    for (int i = 0; i < kSavedValueCount; ++i) {
        EXPECT_STREQ(expected[i].name, values[i].name) << i;
        EXPECT_EQ(expected[i].data, values[i].data) << expected[i].name;
        expectedNames.insert(expected[i].name);
    }

    for (int round = 0; round < 2; ++round) {
        SaveState();
        EXPECT_EQ(expectedNames, StoredValueNames()) << "round " << round;
        for (const SavedValue& value : expected)
            EXPECT_EQ(value.data, StoredNumber(value.name)) << value.name;
        g_counters.current[PeriodDay] = 0;  // a second save with other counts, same names
        expected[6].data = 0;
    }
}

TEST_F(PersistenceTest, StoredDateIsKeptUnlessYearMonthOrDayIsMissing) {
    struct DateCase {
        const char* what;
        const char* missing;  // the value left out, or nullptr
        LONG year, month, dayOfWeek, day;
    };
    const DateCase cases[] = {
        {"a stored Sunday is used unchanged", nullptr, 2000, 2, 0, 27},
        {"DateDay missing: all of today", "DateDay", 2000, 2, 2, 1},
        {"DateMonth missing: all of today", "DateMonth", 2000, 2, 2, 1},
        {"DateYear missing: all of today", "DateYear", 2000, 2, 2, 1},
        {"DateWeek missing reads as Sunday", "DateWeek", 2000, 2, 0, 27},
    };
    for (const DateCase& c : cases) {
        DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);
        const char* names[] = {"DateYear", "DateMonth", "DateWeek", "DateDay"};
        const DWORD stored[] = {2000, 2, 0, 27};
        for (int i = 0; i < 4; ++i)
            if (!c.missing || strcmp(c.missing, names[i]) != 0)
                SetNumber(names[i], stored[i]);
        LoadStateFor(kToday);
        ExpectDate(c.year, c.month, c.dayOfWeek, c.day, c.what);
    }
}

struct DirectoryCase {
    const char* moduleName;
    int found;
    const char* directory;
};

TEST(ProgramDirectory, LastBackslashAtPositionTwoOrLater) {
    const DirectoryCase cases[] = {
        {"C:\\TW.exe", 1, "C:"},
        {"C:\\Program Files\\Tapwell\\TW.exe", 1, "C:\\Program Files\\Tapwell"},
        {"\\\\server\\share\\TW.exe", 1, "\\\\server\\share"},
        {"C:\\", 1, "C:"},
        {"ab\\\\", 1, "ab\\"},
        {"C:TW.exe", 0, ""},
        {"\\TW.exe", 0, ""},
        {"C\\TW.exe", 0, ""},
        {"TW.exe", 0, ""},
        {"C:", 0, ""},
        {"", 0, ""},
    };
    for (const DirectoryCase& c : cases) {
        char directory[256] = "previous";
        EXPECT_EQ(c.found, ExtractProgramDirectory(c.moduleName, directory, sizeof directory))
            << c.moduleName;
        EXPECT_STREQ(c.directory, directory) << c.moduleName;
    }
    char small[5];
    EXPECT_EQ(0, ExtractProgramDirectory("C:\\Tools\\TW.exe", small, sizeof small))
        << "a directory that does not fit is refused";
    EXPECT_STREQ("", small);
}

// A hand-edited or damaged value loads without harm; the table says what each one shows.
struct BadValueCase {
    const char* what;
    const char* name;
    DWORD type;
    const char* bytes;
    DWORD size;
    LONG loaded;
};

LONG LoadedField(const char* name) {
    if (strcmp(name, "CounterCurrentDay") == 0)
        return g_counters.current[PeriodDay];
    if (strcmp(name, "CounterLastYear") == 0)
        return g_counters.last[PeriodYear];
    if (strcmp(name, "DateMonth") == 0)
        return g_counters.date.month;
    if (strcmp(name, "DateYear") == 0)
        return g_counters.date.year;
    if (strcmp(name, "DateWeek") == 0)
        return g_counters.date.dayOfWeek;
    if (strcmp(name, "OptionAutostart") == 0)
        return g_autostart;
    return -1;
}

TEST_F(PersistenceTest, BadStoredValuesLoadAsTheirBytesOrAsZero) {
    const BadValueCase cases[] = {
        {"REG_SZ of 4 bytes: its bytes", "CounterCurrentDay", REG_SZ, "abc", 4, 0x00636261},
        {"REG_SZ longer than 4 bytes: 0", "CounterCurrentDay", REG_SZ, "12345", 6, 0},
        {"REG_BINARY of 2 bytes: those bytes", "CounterCurrentDay", REG_BINARY, "\x01\x02", 2,
         0x0201},
        {"REG_BINARY of 8 bytes: 0", "CounterCurrentDay", REG_BINARY, "\1\2\3\4\5\6\7\10", 8, 0},
        {"zero-length value: 0", "CounterCurrentDay", REG_BINARY, "", 0, 0},
        {"negative count as stored", "CounterCurrentDay", REG_DWORD, "\xff\xff\xff\xff", 4, -1},
        {"huge count as stored", "CounterLastYear", REG_DWORD, "\xff\xff\xff\x7f", 4, 2147483647},
        {"month 13 kept for the rollover", "DateMonth", REG_DWORD, "\x0d\0\0\0", 4, 13},
        {"negative year kept", "DateYear", REG_DWORD, "\xfb\xff\xff\xff", 4, -5},
        {"day of week 9 kept", "DateWeek", REG_DWORD, "\x09\0\0\0", 4, 9},
        {"month as empty REG_SZ is 0: today", "DateMonth", REG_SZ, "", 1, 2},
        {"autostart as text \"1\" is not 0", "OptionAutostart", REG_SZ, "1", 2, 1},
    };
    for (const BadValueCase& c : cases) {
        DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);
        memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters);
        SetNumber("DateYear", 1999);  // Sunday 1999-11-28
        SetNumber("DateMonth", 11);
        SetNumber("DateWeek", 0);
        SetNumber("DateDay", 28);
        ASSERT_TRUE(SetRawValue(kProductKey, c.name, c.type, c.bytes, c.size));
        EXPECT_EQ(1, LoadStateFor(kToday)) << c.what;
        EXPECT_EQ(c.loaded, LoadedField(c.name)) << c.what;
        // What was loaded is saved back as a plain REG_DWORD.
        SaveState();
        if (strncmp(c.name, "Counter", 7) == 0 || strncmp(c.name, "Date", 4) == 0) {
            EXPECT_EQ(c.loaded, StoredNumber(c.name)) << c.what;
        }
    }
}

}  // namespace

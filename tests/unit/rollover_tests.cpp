// Date rollover over its clock seam, with the real registry and real statistics files.
#include <gtest/gtest.h>
#include <string.h>

#include <set>
#include <string>

#include "app/app_globals.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "counters/rollover.h"
#include "counters/settings_store.h"
#include "tests/unit/calendar_day.h"
#include "tests/unit/registry_helpers.h"

namespace {

constexpr unsigned kDay = 1u << PeriodDay;
constexpr unsigned kWeek = 1u << PeriodWeek;
constexpr unsigned kMonth = 1u << PeriodMonth;
constexpr unsigned kYear = 1u << PeriodYear;
const char* const kFileNames[] = {"Day.txt", "Month.txt", "Year.txt"};

// The file's bytes, or "<missing>".
std::string FileText(const std::string& name) {
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string text;
    char buffer[4096];
    DWORD read;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read)
        text.append(buffer, read);
    CloseHandle(file);
    return text;
}

void WriteFileText(const std::string& name, const std::string& text) {
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::set<std::string> FilesIn(const std::string& directory) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

LONG StoredNumber(const char* name) {
    LONG value = -12345;
    return ReadSetting(name, REG_DWORD, &value, 4) ? value : -12345;
}

std::string StoredPending() {
    char pending[kPendingSize];
    return ReadSetting(kPendingLinesValue, REG_SZ, pending, sizeof pending) ? pending : "<none>";
}

void SetPath(const std::string& path) {
    WriteSetting("Path", REG_SZ, path.c_str(), 0);
}

void SetStoredDate(LONG year, LONG month, LONG dayOfWeek, LONG day) {
    g_counters.date.year = year;
    g_counters.date.month = month;
    g_counters.date.dayOfWeek = dayOfWeek;
    g_counters.date.day = day;
}

// Counts that tell the Periods apart.
void PresetCounts() {
    const LONG current[kPeriodCount] = {5, 11, 22, 33, 44, 66};
    for (int p = 0; p < kPeriodCount; ++p) {
        g_counters.current[p] = current[p];
        g_counters.last[p] = 900 + p;
    }
}

class RolloverTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_instance = GetModuleHandleA(nullptr);
        DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);
        memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters);
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        dir_ = std::string(temp) + "tapwell-rollover";
        CreateDirectoryA(dir_.c_str(), nullptr);
        RemoveFiles(dir_);
        SetPath(dir_);
    }
    void TearDown() override {
        RemoveFiles(dir_);
        RemoveDirectoryA(dir_.c_str());
        DeleteTree(HKEY_LOCAL_MACHINE, kVendorKey);
    }
    static void RemoveFiles(const std::string& directory) {
        for (const std::string& name : FilesIn(directory))
            DeleteFileA((directory + "\\" + name).c_str());
    }
    std::string File(const char* name) const { return FileText(dir_ + "\\" + name); }

    std::string dir_;
};

struct RolloverCase {
    const char* what;
    LONG year, month, dayOfWeek, day;  // the stored date
    SYSTEMTIME today;
    unsigned closed;
    const char* dayLines;    // nullptr: no Day.txt
    const char* monthLines;  // nullptr: no Month.txt
    const char* yearLines;   // nullptr: no Year.txt
};

TEST_F(RolloverTest, ClosesExactlyTheFinishedPeriodsAndWritesTheirLines) {
    const RolloverCase cases[] = {
        {"Tuesday to Wednesday", 2000, 2, 2, 1, CalendarDay(2000, 2, 3, 2), kDay,
         "2000-02-01\t11\r\n", nullptr, nullptr},
        {"Sunday to Monday", 2000, 2, 0, 27, CalendarDay(2000, 2, 1, 28), kDay | kWeek,
         "2000-02-27\t11\r\n", nullptr, nullptr},
        {"Saturday to Sunday", 2000, 2, 6, 5, CalendarDay(2000, 2, 0, 6), kDay,
         "2000-02-05\t11\r\n", nullptr, nullptr},
        {"29 February to 1 March", 2000, 2, 2, 29, CalendarDay(2000, 3, 3, 1), kDay | kMonth,
         "2000-02-29\t11\r\n", "2000-02\t33\r\n", nullptr},
        {"31 December 1999 to 1 January 2000", 1999, 12, 5, 31, CalendarDay(2000, 1, 6, 1),
         kDay | kMonth | kYear, "1999-12-31\t11\r\n", "1999-12\t33\r\n", "1999\t44\r\n"},
        {"Friday to the Tuesday after", 2000, 1, 5, 28, CalendarDay(2000, 2, 2, 1),
         kDay | kWeek | kMonth, "2000-01-28\t11\r\n", "2000-01\t33\r\n", nullptr},
        {"clock back within the week", 2000, 2, 2, 1, CalendarDay(2000, 1, 1, 31), kDay | kMonth,
         "2000-02-01\t11\r\n", "2000-02\t33\r\n", nullptr},
        {"clock back before the week's Monday", 2000, 2, 0, 27, CalendarDay(2000, 2, 0, 20),
         kDay | kWeek, "2000-02-27\t11\r\n", nullptr, nullptr},
        // Stored dates that are no calendar dates: no week bounds, so the week counts as
        // ended; Day, Month and Year close by their own tests.
        {"30 February", 2000, 2, 3, 30, CalendarDay(2000, 3, 3, 1), kDay | kWeek | kMonth,
         "2000-02-30\t11\r\n", "2000-02\t33\r\n", nullptr},
        {"31 February, same month", 2000, 2, 4, 31, CalendarDay(2000, 2, 2, 29), kDay | kWeek,
         "2000-02-31\t11\r\n", nullptr, nullptr},
        {"month 13, day of week 9", 2000, 13, 9, 5, CalendarDay(2001, 1, 1, 1),
         kDay | kWeek | kMonth | kYear, "2000-13-05\t11\r\n", "2000-13\t33\r\n", "2000\t44\r\n"},
        {"day of week 9 on a real date", 2000, 2, 9, 2, CalendarDay(2000, 2, 4, 3), kDay | kWeek,
         "2000-02-02\t11\r\n", nullptr, nullptr},
        {"year 1600", 1600, 3, 3, 1, CalendarDay(2000, 3, 3, 1), kDay | kWeek | kMonth | kYear,
         "1600-03-01\t11\r\n", "1600-03\t33\r\n", "1600\t44\r\n"},
    };
    const LONG preset[kPeriodCount] = {5, 11, 22, 33, 44, 66};
    for (const RolloverCase& c : cases) {
        RemoveFiles(dir_);
        PresetCounts();
        SetStoredDate(c.year, c.month, c.dayOfWeek, c.day);
        EXPECT_EQ(1, RolloverCheckFor(c.today)) << c.what;

        const char* expected[] = {c.dayLines, c.monthLines, c.yearLines};
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(expected[f] ? expected[f] : "<missing>", File(kFileNames[f]))
                << c.what << ": " << kFileNames[f];
        for (int p = 0; p < kPeriodCount; ++p) {
            bool closed = (c.closed >> p) & 1u;
            EXPECT_EQ(closed ? 0 : preset[p], g_counters.current[p]) << c.what << ", period " << p;
            EXPECT_EQ(closed ? preset[p] : 900 + p, g_counters.last[p])
                << c.what << ", period " << p;
        }
        EXPECT_EQ(c.today.wYear, g_counters.date.year) << c.what;
        EXPECT_EQ(c.today.wMonth, g_counters.date.month) << c.what;
        EXPECT_EQ(c.today.wDayOfWeek, g_counters.date.dayOfWeek) << c.what;
        EXPECT_EQ(c.today.wDay, g_counters.date.day) << c.what;
        // Saved at the end: the new date and the closed values are in the registry.
        EXPECT_EQ(c.today.wYear, StoredNumber("DateYear")) << c.what;
        EXPECT_EQ(c.today.wMonth, StoredNumber("DateMonth")) << c.what;
        EXPECT_EQ(c.today.wDayOfWeek, StoredNumber("DateWeek")) << c.what;
        EXPECT_EQ(c.today.wDay, StoredNumber("DateDay")) << c.what;
        EXPECT_EQ(g_counters.last[PeriodDay], StoredNumber("CounterLastDay")) << c.what;
        EXPECT_EQ(g_counters.current[PeriodWeek], StoredNumber("CounterCurrentWeek")) << c.what;
        EXPECT_EQ(g_counters.last[PeriodYear], StoredNumber("CounterLastYear")) << c.what;
        EXPECT_EQ("<none>", StoredPending()) << c.what;
    }
}

TEST_F(RolloverTest, SameDateReturnsZeroAndTouchesNothing) {
    PresetCounts();
    SetStoredDate(2000, 2, 2, 1);
    EXPECT_EQ(0, RolloverCheckFor(CalendarDay(2000, 2, 2, 1)));
    EXPECT_EQ(0, RolloverCheckFor(CalendarDay(2000, 2, 5, 1))) << "only the date is compared";
    EXPECT_EQ(11, g_counters.current[PeriodDay]);
    EXPECT_EQ(901, g_counters.last[PeriodDay]);
    EXPECT_EQ(2, g_counters.date.dayOfWeek);
    EXPECT_TRUE(FilesIn(dir_).empty());
    EXPECT_EQ(-12345, StoredNumber("DateDay")) << "no save";
}

TEST_F(RolloverTest, DayFileIsCreatedThenAppendedAfterExistingContent) {
    PresetCounts();
    SetStoredDate(2000, 2, 2, 1);
    RolloverCheckFor(CalendarDay(2000, 2, 3, 2));
    EXPECT_EQ("2000-02-01\t11\r\n", File("Day.txt"));
    g_counters.current[PeriodDay] = 0;
    RolloverCheckFor(CalendarDay(2000, 2, 4, 3));
    g_counters.current[PeriodDay] = -5;  // a hand-edited count is written as it stands
    RolloverCheckFor(CalendarDay(2000, 2, 5, 4));
    EXPECT_EQ("2000-02-01\t11\r\n2000-02-02\t0\r\n2000-02-03\t-5\r\n", File("Day.txt"));

    WriteFileText(dir_ + "\\Month.txt", "1999-12\t7");  // no line end of its own
    g_counters.current[PeriodMonth] = 0;
    SetStoredDate(2000, 1, 1, 31);
    RolloverCheckFor(CalendarDay(2000, 2, 2, 1));
    EXPECT_EQ("1999-12\t72000-01\t0\r\n", File("Month.txt")) << "appended, never rewritten";
}

TEST_F(RolloverTest, MissingOrEmptyPathWritesNoFileButStillClosesAndSaves) {
    for (int missing = 0; missing < 2; ++missing) {
        if (missing)
            DeleteValue(HKEY_LOCAL_MACHINE, kProductKey, "Path");
        else
            SetPath("");
        PresetCounts();
        SetStoredDate(1999, 12, 5, 31);
        EXPECT_EQ(1, RolloverCheckFor(CalendarDay(2000, 1, 6, 1)));
        EXPECT_TRUE(FilesIn(dir_).empty()) << missing;
        EXPECT_EQ(11, g_counters.last[PeriodDay]) << missing;
        EXPECT_EQ(33, g_counters.last[PeriodMonth]) << missing;
        EXPECT_EQ(44, g_counters.last[PeriodYear]) << missing;
        EXPECT_EQ(1, StoredNumber("DateDay")) << missing;
        EXPECT_EQ(44, StoredNumber("CounterLastYear")) << missing;
        EXPECT_EQ("<none>", StoredPending()) << "nothing waits for a directory that is not set";
    }
}

TEST_F(RolloverTest, DriveRootPathWritesIntoTheRoot) {
    for (const char* name : kFileNames)
        DeleteFileA((std::string("C:\\") + name).c_str());
    SetPath("C:");
    PresetCounts();
    SetStoredDate(1999, 12, 5, 31);
    RolloverCheckFor(CalendarDay(2000, 1, 6, 1));
    EXPECT_EQ("1999-12-31\t11\r\n", FileText("C:\\Day.txt"));
    EXPECT_EQ("1999-12\t33\r\n", FileText("C:\\Month.txt"));
    EXPECT_EQ("1999\t44\r\n", FileText("C:\\Year.txt"));
    for (const char* name : kFileNames)
        DeleteFileA((std::string("C:\\") + name).c_str());
}

TEST_F(RolloverTest, FileNameThatDoesNotFitSkipsOnlyItsLine) {
    // 246 characters: "\Day.txt" and "\Year.txt" still fit 255, "\Month.txt" does not.
    std::string deep = dir_ + "\\" + std::string(246 - dir_.size() - 1, 'd');
    ASSERT_EQ(246u, deep.size());
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
    SetPath(deep);
    PresetCounts();
    SetStoredDate(1999, 12, 5, 31);
    EXPECT_EQ(1, RolloverCheckFor(CalendarDay(2000, 1, 6, 1)));
    EXPECT_EQ((std::set<std::string>{"Day.txt", "Year.txt"}), FilesIn(deep));
    EXPECT_EQ("1999-12-31\t11\r\n", FileText(deep + "\\Day.txt"));
    EXPECT_EQ("1999\t44\r\n", FileText(deep + "\\Year.txt"));
    EXPECT_EQ(33, g_counters.last[PeriodMonth]) << "the Month is closed all the same";
    EXPECT_EQ("<none>", StoredPending()) << "a skipped line does not wait";
    RemoveFiles(deep);
    RemoveDirectoryA(deep.c_str());

    // The longest "Path" the registry value can hold: no line fits, nothing overflows.
    SetPath("C:\\" + std::string(252, 'p'));
    PresetCounts();
    SetStoredDate(1999, 12, 5, 31);
    EXPECT_EQ(1, RolloverCheckFor(CalendarDay(2000, 1, 6, 1)));
    EXPECT_EQ(44, g_counters.last[PeriodYear]);
    EXPECT_EQ(1, StoredNumber("DateDay"));
}

TEST_F(RolloverTest, LineForAHeldFileWaitsAndLandsInOrderAfterARestart) {
    // The real start writes "Path": the test program's own directory.
    SYSTEMTIME start = CalendarDay(2000, 2, 1, 28);
    LoadStateFor(start);
    char directory[MAX_PATH];
    ASSERT_TRUE(ReadSetting("Path", REG_SZ, directory, sizeof directory));
    const std::string day = std::string(directory) + "\\Day.txt";
    const std::string month = std::string(directory) + "\\Month.txt";
    DeleteFileA(day.c_str());
    DeleteFileA(month.c_str());
    WriteFileText(day, "2000-02-27\t1\r\n");

    // Another program reads Day.txt and shares it for reading only.
    HANDLE holder = CreateFileA(day.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    PresetCounts();
    EXPECT_EQ(1, RolloverCheckFor(CalendarDay(2000, 2, 2, 29)));
    EXPECT_EQ(0, AppendStatisticsLine(PeriodWeek, 1)) << "a Week has no file";
    g_counters.current[PeriodDay] = 7;
    EXPECT_EQ(1, RolloverCheckFor(CalendarDay(2000, 3, 3, 1)));
    EXPECT_EQ("2000-02\t33\r\n", FileText(month)) << "another file is not held up";
    EXPECT_EQ(0, FlushPendingLines()) << "still held";
    EXPECT_EQ("2000-02-27\t1\r\n", FileText(day));
    EXPECT_EQ("1|2000-02-28\t11\r\n1|2000-02-29\t7\r\n", StoredPending());

    // A restart: the counters come back from the registry; the waiting lines with them.
    memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters);
    LoadStateFor(CalendarDay(2000, 3, 3, 1));
    EXPECT_EQ(1, g_counters.date.day);
    CloseHandle(holder);

    // The next line for Day.txt goes after the waiting ones.
    g_counters.current[PeriodDay] = 3;
    EXPECT_EQ(1, RolloverCheckFor(CalendarDay(2000, 3, 4, 2)));
    EXPECT_EQ("2000-02-27\t1\r\n2000-02-28\t11\r\n2000-02-29\t7\r\n2000-03-01\t3\r\n",
              FileText(day));
    EXPECT_EQ("<none>", StoredPending());
    EXPECT_EQ(1, FlushPendingLines());
    EXPECT_EQ("2000-02-27\t1\r\n2000-02-28\t11\r\n2000-02-29\t7\r\n2000-03-01\t3\r\n",
              FileText(day))
        << "each line exactly once";
    DeleteFileA(day.c_str());
    DeleteFileA(month.c_str());
}

TEST_F(RolloverTest, LinesWaitWhileTheDirectoryIsMissing) {
    const std::string gone = dir_ + "\\gone";
    SetPath(gone);
    PresetCounts();
    SetStoredDate(1999, 12, 5, 31);
    RolloverCheckFor(CalendarDay(2000, 1, 6, 1));
    EXPECT_EQ("1|1999-12-31\t11\r\n3|1999-12\t33\r\n4|1999\t44\r\n", StoredPending());
    EXPECT_EQ(0, FlushPendingLines());
    ASSERT_TRUE(CreateDirectoryA(gone.c_str(), nullptr));
    EXPECT_EQ(1, FlushPendingLines());
    EXPECT_EQ("1999-12-31\t11\r\n", FileText(gone + "\\Day.txt"));
    EXPECT_EQ("1999-12\t33\r\n", FileText(gone + "\\Month.txt"));
    EXPECT_EQ("1999\t44\r\n", FileText(gone + "\\Year.txt"));
    EXPECT_EQ("<none>", StoredPending());
    EXPECT_EQ(1, FlushPendingLines());
    EXPECT_EQ("1999-12-31\t11\r\n", FileText(gone + "\\Day.txt")) << "written once";
    RemoveFiles(gone);
    RemoveDirectoryA(gone.c_str());
}

TEST_F(RolloverTest, FullPendingStoreGivesUpItsOldestLines) {
    const std::string gone = dir_ + "\\gone";
    SetPath(gone);
    std::string all;
    SYSTEMTIME date = CalendarDay(2000, 1, 6, 1);
    date.wHour = 12;
    for (int i = 0; i < 300; ++i) {
        SetStoredDate(date.wYear, date.wMonth, date.wDayOfWeek, date.wDay);
        EXPECT_EQ(0, AppendStatisticsLine(PeriodDay, i));
        char line[64];
        wsprintfA(line, "%04d-%02d-%02d\t%d\r\n", date.wYear, date.wMonth, date.wDay, i);
        all += line;
        AddSeconds(date, 86400);
    }
    EXPECT_LT(StoredPending().size(), static_cast<size_t>(kPendingSize));
    ASSERT_TRUE(CreateDirectoryA(gone.c_str(), nullptr));
    EXPECT_EQ(1, FlushPendingLines());
    std::string written = FileText(gone + "\\Day.txt");
    ASSERT_LT(written.size(), all.size());
    EXPECT_GT(written.size(), static_cast<size_t>(kPendingSize) * 3 / 4) << "the store was used";
    EXPECT_EQ(all.substr(all.size() - written.size()), written) << "the newest lines, in order";
    EXPECT_EQ('\n', all[all.size() - written.size() - 1]) << "whole lines only";
    RemoveFiles(gone);
    RemoveDirectoryA(gone.c_str());
}

TEST_F(RolloverTest, DamagedPendingValueIsScannedSafely) {
    WriteSetting(kPendingLinesValue, REG_SZ,
                 "junk\r\n9|2000-01-01\t1\r\n3|\r\n1|2000-01-01\t5\r\n1|cut without line end", 0);
    EXPECT_EQ(1, FlushPendingLines());
    EXPECT_EQ("2000-01-01\t5\r\n", File("Day.txt"));
    EXPECT_EQ("<missing>", File("Month.txt"));
    EXPECT_EQ("<none>", StoredPending());
}

struct ShiftCase {
    SYSTEMTIME from;
    LONG seconds;
    WORD year, month, dayOfWeek, day;
};

TEST(AddSeconds, ShiftsThePlainCalendarBothWays) {
    const ShiftCase cases[] = {
        {CalendarDay(2000, 2, 2, 29), 86400, 2000, 3, 3, 1},
        {CalendarDay(2000, 1, 6, 1), -86400, 1999, 12, 5, 31},
        {CalendarDay(2000, 2, 0, 27), -518400, 2000, 2, 1, 21},
        {CalendarDay(2000, 2, 2, 1), -86400, 2000, 1, 1, 31},
        {CalendarDay(2000, 2, 2, 1), 5 * 86400, 2000, 2, 0, 6},
        {CalendarDay(1900, 2, 3, 28), 86400, 1900, 3, 4, 1},
    };
    for (const ShiftCase& c : cases) {
        SYSTEMTIME time = c.from;
        time.wHour = 12;
        AddSeconds(time, c.seconds);
        EXPECT_EQ(c.year, time.wYear) << c.from.wYear << "-" << c.from.wMonth << "-" << c.from.wDay;
        EXPECT_EQ(c.month, time.wMonth);
        EXPECT_EQ(c.day, time.wDay);
        EXPECT_EQ(c.dayOfWeek, time.wDayOfWeek);
        EXPECT_EQ(12, time.wHour);
    }
    SYSTEMTIME bad = CalendarDay(2000, 13, 1, 5);
    EXPECT_EQ(0, ShiftTime(bad, 86400));
    EXPECT_EQ(13, bad.wMonth) << "a record that does not convert stays as it was";
}

TEST(StoredWeekBounds, MondayToSundayAroundTheStoredDay) {
    DWORD monday = 0, sunday = 0;
    ASSERT_EQ(1, StoredWeekBounds({2000, 2, 2, 1}, &monday, &sunday));
    EXPECT_EQ(20000131u, monday);
    EXPECT_EQ(20000206u, sunday);
    ASSERT_EQ(1, StoredWeekBounds({2000, 2, 0, 27}, &monday, &sunday));
    EXPECT_EQ(20000221u, monday);
    EXPECT_EQ(20000227u, sunday);
    ASSERT_EQ(1, StoredWeekBounds({1999, 12, 5, 31}, &monday, &sunday));
    EXPECT_EQ(19991227u, monday);
    EXPECT_EQ(20000102u, sunday);
    EXPECT_EQ(0, StoredWeekBounds({2000, 2, 3, 30}, &monday, &sunday));
    EXPECT_EQ(0, StoredWeekBounds({2000, 2, -1, 2}, &monday, &sunday));
    EXPECT_EQ(0, StoredWeekBounds({1600, 3, 3, 1}, &monday, &sunday));
}

}  // namespace

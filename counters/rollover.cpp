// The date rollover: closes the finished Day, Week, Month and Year and appends their lines
// to Day.txt, Month.txt and Year.txt; lines that could not be written wait in the registry.
#include "counters/rollover.h"

#include <string.h>

#include "app/text_format.h"
#include "app/text_ring.h"
#include "counters/persistence.h"
#include "counters/settings_store.h"
#include "resources/resource.h"
#include "sheet/statistics_page.h"

namespace {

constexpr LONG kSecondsPerDay = 86400;
constexpr LONGLONG kFileTimeUnitsPerSecond = 10000000;
constexpr int kLineSize = 256;
constexpr char kLineEnd[] = "\r\n";
constexpr size_t kLineEndLength = 2;
constexpr char kRecordSeparator = '|';

// Results of forming a statistics file's name.
constexpr int kNameFormed = 1;
constexpr int kNoDirectory = 0;   // "Path" missing or empty: no statistics files at all
constexpr int kNameTooLong = -1;  // "Path" leaves no room for the file name

DWORD DateNumber(DWORD year, DWORD month, DWORD day) {
    return year * 10000u + month * 100u + day;
}

int IsLeapYear(LONG year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A date that SYSTEMTIME can hold and that the calendar has.
int IsCalendarDate(const StoredDate& date) {
    static const LONG kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.year < 1601 || date.year > 30827 || date.month < 1 || date.month > 12)
        return 0;
    LONG days = kMonthDays[date.month - 1] + (date.month == 2 && IsLeapYear(date.year));
    return date.day >= 1 && date.day <= days;
}

int HasStatisticsFile(int period) {
    return period == PeriodDay || period == PeriodMonth || period == PeriodYear;
}

int FormStatisticsFileName(int period, char (&fileName)[kPathSize]) {
    char directory[kPathSize];
    ReadSetting(kPathSetting, REG_SZ, directory, countof(directory));
    if (!directory[0])
        return kNoDirectory;
    if (!FormatText(fileName, countof(fileName), "%s\\%s.txt", directory,
                    TextRing(kPeriodNameIds[period])))
        return kNameTooLong;
    return kNameFormed;
}

int FormStatisticsLine(Period period, LONG count, char (&line)[kLineSize]) {
    const StoredDate& date = g_counters.date;
    switch (period) {
    case PeriodDay:
        return FormatText(line, countof(line), "%04d-%02d-%02d\t%d\r\n",
                          static_cast<int>(date.year), static_cast<int>(date.month),
                          static_cast<int>(date.day), static_cast<int>(count));
    case PeriodMonth:
        return FormatText(line, countof(line), "%04d-%02d\t%d\r\n", static_cast<int>(date.year),
                          static_cast<int>(date.month), static_cast<int>(count));
    case PeriodYear:
        return FormatText(line, countof(line), "%04d\t%d\r\n", static_cast<int>(date.year),
                          static_cast<int>(count));
    default:
        return 0;
    }
}

// Opens the file (creating it when missing), appends the text and closes it again.
int AppendToFile(const char* fileName, const char* text, size_t length) {
    HANDLE file = CreateFileA(fileName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        file = CreateFileA(fileName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    SetFilePointer(file, 0, nullptr, FILE_END);
    DWORD written;
    WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
    return 1;
}

// The waiting lines, as stored; a cut or hand-edited value is made safe to scan.
void LoadPendingLines(char (&pending)[kPendingSize]) {
    ReadSetting(kPendingLinesValue, REG_SZ, pending, countof(pending));
    pending[kPendingSize - 1] = 0;
}

void StorePendingLines(const char* pending) {
    if (pending[0]) {
        WriteSetting(kPendingLinesValue, REG_SZ, pending, 0);
        return;
    }
    char productKey[kPathSize];
    if (FormatText(productKey, countof(productKey), kProductKeyFormat, kProductName))
        DeleteValue(HKEY_LOCAL_MACHINE, productKey, kPendingLinesValue);
}

// One waiting line: its Period and the line's text with its CR LF. 0 for a malformed one.
struct PendingRecord {
    int period;
    const char* line;
    size_t lineLength;
    const char* next;  // the record after this one
};

// Reads the record at text; 0 at the end or at a tail without a complete line.
int NextRecord(const char* text, PendingRecord* record, int* wellFormed) {
    if (!text[0])
        return 0;
    const char* end = strstr(text, kLineEnd);
    if (!end)
        return 0;
    record->next = end + kLineEndLength;
    record->period = text[0] - '0';
    record->line = text + 2;
    *wellFormed = HasStatisticsFile(record->period) && text[1] == kRecordSeparator &&
                  record->line < end;
    record->lineLength = *wellFormed ? static_cast<size_t>(record->next - record->line) : 0;
    return 1;
}

int HasPendingLine(Period period) {
    char pending[kPendingSize];
    LoadPendingLines(pending);
    PendingRecord record;
    int wellFormed;
    for (const char* text = pending; NextRecord(text, &record, &wellFormed); text = record.next)
        if (wellFormed && record.period == period)
            return 1;
    return 0;
}

// Keeps a line for a later attempt; a full store gives up its oldest lines first.
void KeepPendingLine(Period period, const char* line) {
    char record[kLineSize + 8];
    if (!FormatText(record, countof(record), "%d%c%s", static_cast<int>(period),
                    kRecordSeparator, line))
        return;
    size_t recordLength = strlen(record);
    char pending[kPendingSize];
    LoadPendingLines(pending);
    const char* kept = pending;
    while (kept[0] && strlen(kept) + recordLength >= countof(pending)) {
        const char* end = strstr(kept, kLineEnd);
        kept = end ? end + kLineEndLength : kept + strlen(kept);
    }
    char updated[kPendingSize];
    CopyText(updated, countof(updated), kept);
    size_t keptLength = strlen(updated);
    memcpy(updated + keptLength, record, recordLength + 1);
    StorePendingLines(updated);
}

}  // namespace

int ShiftTime(SYSTEMTIME& time, LONG seconds) {
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&time, &fileTime))
        return 0;
    ULARGE_INTEGER units;
    units.LowPart = fileTime.dwLowDateTime;
    units.HighPart = fileTime.dwHighDateTime;
    // Unsigned addition of the sign-extended product moves back for negative seconds.
    units.QuadPart +=
        static_cast<ULONGLONG>(static_cast<LONGLONG>(seconds) * kFileTimeUnitsPerSecond);
    fileTime.dwLowDateTime = units.LowPart;
    fileTime.dwHighDateTime = units.HighPart;
    SYSTEMTIME shifted;
    if (!FileTimeToSystemTime(&fileTime, &shifted))
        return 0;
    time = shifted;
    return 1;
}

void AddSeconds(SYSTEMTIME& time, LONG seconds) {
    ShiftTime(time, seconds);
}

int StoredWeekBounds(const StoredDate& date, DWORD* monday, DWORD* sunday) {
    // A day of week outside 0 to 6 (a hand edit) would also make the day shifts overflow.
    if (!IsCalendarDate(date) || date.dayOfWeek < 0 || date.dayOfWeek > 6)
        return 0;
    SYSTEMTIME first = {};
    first.wYear = static_cast<WORD>(date.year);
    first.wMonth = static_cast<WORD>(date.month);
    first.wDayOfWeek = static_cast<WORD>(date.dayOfWeek);
    first.wDay = static_cast<WORD>(date.day);
    first.wHour = 12;
    SYSTEMTIME last = first;
    if (date.dayOfWeek != 0) {
        if (!ShiftTime(first, (1 - date.dayOfWeek) * kSecondsPerDay) ||
            !ShiftTime(last, (7 - date.dayOfWeek) * kSecondsPerDay))
            return 0;
    } else if (!ShiftTime(first, -6 * kSecondsPerDay)) {
        return 0;
    }
    *monday = DateNumber(first.wYear, first.wMonth, first.wDay);
    *sunday = DateNumber(last.wYear, last.wMonth, last.wDay);
    return 1;
}

int AppendStatisticsLine(Period period, LONG count) {
    if (!HasStatisticsFile(period))
        return 0;
    char line[kLineSize];
    if (!FormStatisticsLine(period, count, line))
        return 0;
    char fileName[kPathSize];
    if (FormStatisticsFileName(period, fileName) != kNameFormed)
        return 0;
    // Lines still waiting for this file go first, so that the file keeps its order.
    if (HasPendingLine(period)) {
        FlushPendingLines();
        if (HasPendingLine(period)) {
            KeepPendingLine(period, line);
            return 0;
        }
    }
    if (!AppendToFile(fileName, line, strlen(line))) {
        KeepPendingLine(period, line);
        return 0;
    }
    return 1;
}

int FlushPendingLines() {
    char pending[kPendingSize];
    LoadPendingLines(pending);
    if (!pending[0])
        return 1;
    char kept[kPendingSize] = "";
    size_t keptLength = 0;
    int blocked[kPeriodCount] = {};
    int changed = 0;
    PendingRecord record;
    int wellFormed;
    const char* text = pending;
    for (; NextRecord(text, &record, &wellFormed); text = record.next) {
        if (!wellFormed) {
            changed = 1;
            continue;
        }
        if (!blocked[record.period]) {
            char fileName[kPathSize];
            int formed = FormStatisticsFileName(record.period, fileName);
            if (formed == kNameTooLong) {
                changed = 1;  // skipped like any line whose file name does not fit
                continue;
            }
            if (formed == kNameFormed && AppendToFile(fileName, record.line, record.lineLength)) {
                // Forget each line as soon as it is in its file, so none is written twice.
                char rest[kPendingSize];
                CopyText(rest, countof(rest), kept);
                CopyText(rest + keptLength, countof(rest) - keptLength, record.next);
                StorePendingLines(rest);
                changed = 1;
                continue;
            }
            // Later lines of the same file wait behind this one.
            blocked[record.period] = 1;
        }
        size_t recordLength = static_cast<size_t>(record.next - text);
        memcpy(kept + keptLength, text, recordLength);
        keptLength += recordLength;
        kept[keptLength] = 0;
    }
    // A cut tail without its line end is no line; it goes with the next store.
    if (changed || text[0])
        StorePendingLines(kept);
    return kept[0] == 0;
}

int RolloverCheckFor(const SYSTEMTIME& today) {
    const StoredDate stored = g_counters.date;
    if (today.wDay == stored.day && today.wMonth == stored.month && today.wYear == stored.year)
        return 0;

    DWORD monday = 0;
    DWORD sunday = 0;
    // A stored date that is no calendar date has no week: that week counts as ended.
    int weekKnown = StoredWeekBounds(stored, &monday, &sunday);
    DWORD todayNumber = DateNumber(today.wYear, today.wMonth, today.wDay);

    // Every line carries the finished date: g_counters.date changes only at the end.
    LONG count = ClosePeriod(PeriodDay);
    AppendStatisticsLine(PeriodDay, count);
    if (!weekKnown || todayNumber < monday || todayNumber > sunday)
        ClosePeriod(PeriodWeek);
    if (today.wMonth != stored.month || today.wYear != stored.year) {
        count = ClosePeriod(PeriodMonth);
        AppendStatisticsLine(PeriodMonth, count);
    }
    if (today.wYear != stored.year) {
        count = ClosePeriod(PeriodYear);
        AppendStatisticsLine(PeriodYear, count);
    }

    if (g_statisticsPage)
        RefreshStatistics(kRefreshFull);
    g_counters.date.year = today.wYear;
    g_counters.date.month = today.wMonth;
    g_counters.date.dayOfWeek = today.wDayOfWeek;
    g_counters.date.day = today.wDay;
    SaveState();
    return 1;
}

int RolloverCheck() {
    SYSTEMTIME today;
    GetLocalTime(&today);
    return RolloverCheckFor(today);
}

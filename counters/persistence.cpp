// Loading of the counters, the stored date and the options at start, and their saving.
#include "counters/persistence.h"

#include <string.h>

#include "app/text_ring.h"
#include "counters/counter_set.h"
#include "counters/settings_store.h"
#include "resources/resource.h"

volatile LONG g_autostart;

namespace {

constexpr DWORD kRelease = 102;
constexpr int kDwordSize = 4;
// The last backslash of a program file's name is looked for down to this position.
constexpr size_t kFirstDirectoryEnd = 2;

// "Counter" + "Current" or "Last" + the Period name; 0 when the name does not fit.
int FormCounterName(char (&name)[kPathSize], UINT kindId, UINT periodId) {
    if (FormatText(name, countof(name), "Counter%s%s", TextRing(kindId), TextRing(periodId)))
        return 1;
    name[0] = 0;
    return 0;
}

LONG ReadNumber(const char* name) {
    LONG value = 0;
    ReadSetting(name, REG_DWORD, &value, kDwordSize);
    return value;
}

LONG ReadCounter(UINT kindId, UINT periodId) {
    char name[kPathSize];
    if (!FormCounterName(name, kindId, periodId))
        return 0;
    return ReadNumber(name);
}

void RecordProgramDirectory() {
    char moduleName[kPathSize];
    DWORD length = GetModuleFileNameA(nullptr, moduleName, countof(moduleName));
    // A name that filled the whole buffer was cut and may not be terminated.
    if (length == 0 || length >= countof(moduleName))
        return;
    char directory[kPathSize];
    if (ExtractProgramDirectory(moduleName, directory, countof(directory)))
        WriteSetting(kPathSetting, REG_SZ, directory, 0);
}

}  // namespace

int ExtractProgramDirectory(const char* moduleName, char* directory, size_t size) {
    if (size == 0)
        return 0;
    directory[0] = 0;
    size_t length = strlen(moduleName);
    if (length <= kFirstDirectoryEnd)
        return 0;
    for (size_t i = length - 1; i >= kFirstDirectoryEnd; --i) {
        if (moduleName[i] != '\\')
            continue;
        if (i >= size)
            return 0;
        memcpy(directory, moduleName, i);
        directory[i] = 0;
        return 1;
    }
    return 0;
}

int LoadStateFor(const SYSTEMTIME& today) {
    DWORD release = kRelease;
    WriteSetting("Release", REG_DWORD, &release, kDwordSize);
    RecordProgramDirectory();
    g_autostart = ReadNumber(kAutostartSetting) != 0;

    StoredDate& date = g_counters.date;
    date.year = ReadNumber("DateYear");
    date.month = ReadNumber("DateMonth");
    date.dayOfWeek = ReadNumber("DateWeek");
    date.day = ReadNumber("DateDay");
    // Day of week 0 is Sunday, so it is no sign of a missing date.
    if (date.year == 0 || date.month == 0 || date.day == 0) {
        date.year = today.wYear;
        date.month = today.wMonth;
        date.dayOfWeek = today.wDayOfWeek;
        date.day = today.wDay;
    }

    for (int p = PeriodSession; p <= PeriodYear; ++p) {
        g_counters.current[p] = ReadCounter(IDS_CURRENT, kPeriodNameIds[p]);
        g_counters.last[p] = ReadCounter(IDS_LAST, kPeriodNameIds[p]);
    }
    g_counters.current[PeriodTotal] = ReadCounter(IDS_CURRENT, IDS_TOTAL);
    return 1;
}

int LoadState() {
    SYSTEMTIME today;
    GetLocalTime(&today);
    return LoadStateFor(today);
}

void FormSavedValues(SavedValue (&values)[kSavedValueCount]) {
    const StoredDate date = g_counters.date;
    const char* const dateNames[] = {"DateYear", "DateMonth", "DateWeek", "DateDay"};
    const LONG dateFields[] = {date.year, date.month, date.dayOfWeek, date.day};
    int n = 0;
    for (int i = 0; i < 4; ++i, ++n) {
        CopyText(values[n].name, countof(values[n].name), dateNames[i]);
        values[n].data = dateFields[i];
    }
    // The running session is stored as the last one: a restart begins a new session.
    FormCounterName(values[n].name, IDS_CURRENT, IDS_SESSION);
    values[n++].data = 0;
    FormCounterName(values[n].name, IDS_LAST, IDS_SESSION);
    values[n++].data = g_counters.current[PeriodSession];
    for (int p = PeriodDay; p <= PeriodYear; ++p) {
        FormCounterName(values[n].name, IDS_CURRENT, kPeriodNameIds[p]);
        values[n++].data = g_counters.current[p];
        FormCounterName(values[n].name, IDS_LAST, kPeriodNameIds[p]);
        values[n++].data = g_counters.last[p];
    }
    FormCounterName(values[n].name, IDS_CURRENT, IDS_TOTAL);
    values[n].data = g_counters.current[PeriodTotal];
}

int SaveState() {
    SavedValue values[kSavedValueCount];
    FormSavedValues(values);
    for (const SavedValue& value : values)
        if (value.name[0])
            WriteSetting(value.name, REG_DWORD, &value.data, kDwordSize);
    return 1;
}

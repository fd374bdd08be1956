// Operations of the counter set; the only code that changes counts.
#include "counters/counter_set.h"

#include "resources/resource.h"

CounterSet g_counters;

const UINT kPeriodNameIds[kComparedPeriodCount] = {IDS_SESSION, IDS_DAY, IDS_WEEK, IDS_MONTH,
                                                   IDS_YEAR};

void CountClick() {
    for (int p = 0; p < kPeriodCount; ++p)
        InterlockedIncrement(&g_counters.current[p]);
}

LONG ClosePeriod(Period period) {
    // One exchange: a press that arrives meanwhile lands either in the closed count or in
    // the new current value, never in both.
    LONG closed = InterlockedExchange(&g_counters.current[period], 0);
    InterlockedExchange(&g_counters.last[period], closed);
    return closed;
}

void ResetPeriod(Period period) {
    InterlockedExchange(&g_counters.current[period], 0);
    InterlockedExchange(&g_counters.last[period], 0);
}

void ResetAllPeriods() {
    for (int p = 0; p < kPeriodCount; ++p)
        ResetPeriod(static_cast<Period>(p));
}

void StartNewSessionAt(DWORD tick) {
    g_counters.clock.startTick = tick;
    // The last value gets what the exchange took, so no press of the old session is lost.
    LONG finished = InterlockedExchange(&g_counters.current[PeriodSession], 0);
    InterlockedExchange(&g_counters.last[PeriodSession], finished);
    g_counters.clock.elapsedSeconds = 0;
}

void StartNewSession() {
    StartNewSessionAt(GetTickCount());
}

LONG ChangePercentage(LONG current, LONG last) {
    if (last == 0)
        return NoComparison;
    // 64 bits: current x 100 overflows 32 bits above 21,474,836.
    long long percent = static_cast<long long>(current) * 100 / last - 100;
    if (percent > 2147483647LL)
        return 2147483647L;
    if (percent < -2147483647LL)
        return -2147483647L;
    // Only hand-edited negative counts can land on the marker; keep it unambiguous.
    if (percent == NoComparison)
        return NoComparison - 1;
    return static_cast<LONG>(percent);
}

void UpdateChangePercentages() {
    for (int p = 0; p < kComparedPeriodCount; ++p)
        InterlockedExchange(&g_counters.change[p],
                            ChangePercentage(g_counters.current[p], g_counters.last[p]));
}

DWORD ElapsedSeconds(DWORD startTick, DWORD nowTick) {
    return (nowTick - startTick) / 1000;
}

void UpdateSessionClockAt(DWORD tick) {
    g_counters.clock.elapsedSeconds = ElapsedSeconds(g_counters.clock.startTick, tick);
}

void UpdateSessionClock() {
    UpdateSessionClockAt(GetTickCount());
}

void StartSessionClockAt(DWORD tick) {
    g_counters.clock.startTick = tick;
}

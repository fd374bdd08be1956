// The one process-wide record of the counts: six Periods, their change percentages,
// the session clock and the date the running counts belong to.
#pragma once
#include <windows.h>

enum Period { PeriodSession, PeriodDay, PeriodWeek, PeriodMonth, PeriodYear, PeriodTotal };
constexpr int kPeriodCount = 6;
constexpr int kComparedPeriodCount = 5;  // Session to Year have a last value and a change

// Change percentage meaning "last value is 0, nothing to compare with"; shown as "n/a".
constexpr LONG NoComparison = -999999999;

struct StoredDate {
    LONG year;
    LONG month;
    LONG dayOfWeek;  // 0 = Sunday, as GetLocalTime reports it
    LONG day;
};

struct SessionClock {
    DWORD startTick;       // GetTickCount when the session began
    DWORD elapsedSeconds;  // as of the last timer tick
};

// Shared by the counting thread and the main thread without a lock: every field is read
// and written whole; increments and take-and-zero use interlocked operations.
struct CounterSet {
    volatile LONG current[kPeriodCount];
    volatile LONG last[kPeriodCount];
    volatile LONG change[kComparedPeriodCount];
    SessionClock clock;
    StoredDate date;
};

extern CounterSet g_counters;

// String-table ids of the Period names, Session to Year (Total's is IDS_TOTAL).
extern const UINT kPeriodNameIds[kComparedPeriodCount];

void CountClick();
LONG ClosePeriod(Period period);
void ResetPeriod(Period period);
void ResetAllPeriods();
void StartNewSession();
void StartNewSessionAt(DWORD tick);
void UpdateChangePercentages();
void UpdateSessionClock();
void UpdateSessionClockAt(DWORD tick);
void StartSessionClockAt(DWORD tick);

// current x 100 / last - 100, truncated toward zero; NoComparison when last is 0.
LONG ChangePercentage(LONG current, LONG last);
// Whole seconds from startTick to nowTick, across one wrap of the tick counter.
DWORD ElapsedSeconds(DWORD startTick, DWORD nowTick);

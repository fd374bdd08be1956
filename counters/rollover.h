// Closing of finished Periods at a change of date, and the statistics files.
#pragma once
#include <windows.h>

#include "counters/counter_set.h"

// Reads the clock once; 1 when it processed a new date, 0 when the date was unchanged.
int RolloverCheck();
// The same for a given today (the clock seam for the tests).
int RolloverCheckFor(const SYSTEMTIME& today);
// Shifts a calendar date and time by whole seconds (plain calendar arithmetic).
void AddSeconds(SYSTEMTIME& time, LONG seconds);
// Appends the dated line of a closed Day, Month or Year; 1 when a file was written.
int AppendStatisticsLine(Period period, LONG count);

// Lines whose file could not be opened wait under the ProductKey in this value, oldest
// first, each as the Period's index, "|" and the line itself with its CR LF.
constexpr char kPendingLinesValue[] = "PendingLines";
constexpr int kPendingSize = 4096;  // bytes of the value with its terminating zero
// Appends the waiting lines, each file's in order, and forgets each one once written.
// 1 when no line is left waiting. Call after LoadState at start and with every periodic save.
int FlushPendingLines();

// AddSeconds that reports whether the date converted (0: not a calendar date, unchanged).
int ShiftTime(SYSTEMTIME& time, LONG seconds);
// The first and last day (Monday, Sunday) of the week of a stored date as year x 10,000 +
// month x 100 + day; 0 when the stored date is no calendar date.
int StoredWeekBounds(const StoredDate& date, DWORD* monday, DWORD* sunday);

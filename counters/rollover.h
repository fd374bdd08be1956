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

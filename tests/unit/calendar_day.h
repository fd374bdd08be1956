// A calendar day as GetLocalTime reports it, for the tests of the clock seams.
#pragma once
#include <windows.h>

inline SYSTEMTIME CalendarDay(WORD year, WORD month, WORD dayOfWeek, WORD day) {
    SYSTEMTIME time = {};
    time.wYear = year;
    time.wMonth = month;
    time.wDayOfWeek = dayOfWeek;
    time.wDay = day;
    time.wHour = 12;
    return time;
}

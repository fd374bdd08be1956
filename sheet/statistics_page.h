// The statistics page: its window while it exists, the refresh of its texts, its procedure.
#pragma once
#include <windows.h>

constexpr int kRefreshFull = 0;
constexpr int kRefreshClockOnly = 1;

// The page's window while it exists, 0 otherwise; the program's test whether it is open.
extern HWND volatile g_statisticsPage;

// Brings the page up to date: kRefreshFull for every text, any other mode for the clock.
// Runs on the main thread and on the counting thread; does nothing while the page is closed.
void RefreshStatistics(int mode);

// The page's dialog procedure: first page of the statistics sheet.
INT_PTR CALLBACK StatisticsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The hidden main window: tray icon, tray menu, one-second timer.
#pragma once
#include <windows.h>

constexpr char kMainWindowClass[] = "Orbwright-Tapwell";
constexpr UINT kMainTimerId = 1;
constexpr UINT kMainTimerPeriod = 1000;  // milliseconds

// Cleared each time the statistics sheet opens.
void ClearTerminateConfirmed();

// Loads icons 101 and 103 and the tray menu, whose default item is Open.
void LoadShellResources();
// Registers the main window class; 1 on success.
int RegisterMainWindowClass();
// Creates the hidden main window (which adds the tray icon and starts the timer), then
// initialises the common controls, creates the click event, starts the counting thread
// and installs the hook. 0 when the window could not be created (nothing else is done).
int CreateMainWindow();
// Shows the tray menu with its top left corner at the given screen point.
void ShowTrayMenu(int x, int y);
// One tick of timer 1: everything the program does periodically, in its order.
void RunTimerTick();

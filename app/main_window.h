// The hidden main window: tray icon, tray menu, one-second timer.
#pragma once
#include <windows.h>

constexpr char kMainWindowClass[] = "Orbwright-Tapwell";

// Cleared each time the statistics sheet opens.
void ClearTerminateConfirmed();

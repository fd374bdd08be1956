// The settings page: autostart through the Run value, and the counter resets.
#pragma once
#include <windows.h>

// Second page of the statistics sheet.
INT_PTR CALLBACK SettingsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Switches autostart: the flag, the Run value for programPath (none when programPath is
// null or its command line does not fit) and "OptionAutostart". Main thread only.
void ApplyAutostart(int on, const char* programPath);

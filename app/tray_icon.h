// The tray icon: the one notification-area record of the main window.
#pragma once
#include <windows.h>
#include <shellapi.h>

constexpr UINT kTrayIconId = 1;
constexpr UINT kTrayCallbackMessage = WM_APP + 1;  // 0x8001
// The first, 88-byte form of NOTIFYICONDATAA: every shell generation accepts it.
constexpr DWORD kTrayRecordSize = 88;

// Adds the icon for window with the given image and string 1 as its tip; 1 on success.
// On failure the record is zeroed again.
int AddTrayIcon(HWND window, HICON icon);
// Removes the icon when the record names a window, then zeroes it; 1 when it did so.
int RemoveTrayIcon();

// The modal statistics sheet and what its pages share.
#pragma once
#include <windows.h>

// Opens the sheet and returns once it has closed; 1 at once when it is already open.
int OpenStatisticsSheet(HWND parent);
// First action of every page's WM_INITDIALOG: centres the sheet once per opening.
void CenterPendingSheet();
// Leaves the sheet with its single "Hide Tapwell" button.
void AdjustSheetButtons();
// Centres a window on the primary screen, never at a negative position.
void CenterOnScreen(HWND window);

// The modal statistics sheet and what its pages share.
#pragma once
#include <windows.h>

#include "sheet/sheet_placement.h"
#include "sheet/sheet_records.h"

// Opens the sheet and returns once it has closed; 1 at once when it is already open.
int OpenStatisticsSheet(HWND parent);
// Builds the records of a page table and runs the sheet; 0 when the table has no page,
// otherwise what PropertySheetA returns.
INT_PTR BuildPropertySheet(HWND parent, const char* caption, UINT startPage,
                           PFNPROPSHEETCALLBACK callback, const PageTableEntry* table,
                           int titlePrefix, int help, int modeless);
// The sheet's callback: captures the sheet window once the sheet is initialised.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM param);
// First action of every page's WM_INITDIALOG: centres the sheet once per opening.
void CenterPendingSheet();
// Leaves the sheet with its single "Hide Tapwell" button.
void AdjustSheetButtons();
// Every page's answer to WM_NOTIFY: no page refuses a change of page or the closing.
INT_PTR ReplyToSheetNotify(HWND page, LPARAM param);

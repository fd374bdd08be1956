// The statistics sheet: opening with its re-entry guard, building, centring, buttons.
#include "sheet/sheet_host.h"

#include "app/app_globals.h"
#include "app/main_window.h"
#include "app/text_format.h"
#include "app/text_ring.h"
#include "resources/resource.h"
#include "sheet/about_page.h"
#include "sheet/settings_page.h"
#include "sheet/statistics_page.h"

namespace {

// Tab order; the template ids are not ascending.
const PageTableEntry kStatisticsSheetPages[] = {
    {IDD_STATISTICS, 0, 0, StatisticsPageProc},
    {IDD_SETTINGS, 0, 0, SettingsPageProc},
    {IDD_ABOUT, 0, 0, AboutPageProc},
    {0, 0, 0, nullptr},
};

constexpr int kButtonGrowth = 40;  // pixels the remaining button grows to the left

// Main thread only: the sheet's modal loop dispatches tray clicks that come back here.
bool g_sheetOpen;
HWND g_sheetWindow;
HWND g_sheetAwaitingCentring;

}  // namespace

int OpenStatisticsSheet(HWND parent) {
    if (g_sheetOpen)
        return 1;
    g_sheetOpen = true;
    ClearTerminateConfirmed();
    ShowWindow(parent, SW_SHOWMINIMIZED);
    char caption[kPathSize];
    CopyText(caption, countof(caption), TextRing(IDS_PRODUCT_CAPTION));
    INT_PTR result =
        BuildPropertySheet(parent, caption, 0, SheetCallback, kStatisticsSheetPages, 0, 0, 0);
    ShowWindow(parent, SW_HIDE);
    g_sheetOpen = false;
    return static_cast<int>(result);
}

INT_PTR BuildPropertySheet(HWND parent, const char* caption, UINT startPage,
                           PFNPROPSHEETCALLBACK callback, const PageTableEntry* table,
                           int titlePrefix, int help, int modeless) {
    SheetRecords records;
    SheetRequest request = {parent, caption, startPage, callback, table, titlePrefix, help,
                            modeless};
    if (!FillSheetRecords(&records, request, g_instance))
        return 0;
    SetFocus(parent);
    return PropertySheetA(&records.header);
}

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED) {
        g_sheetWindow = sheet;
        g_sheetAwaitingCentring = sheet;
    }
    return 0;
}

void CenterPendingSheet() {
    if (!g_sheetAwaitingCentring)
        return;
    CenterOnScreen(g_sheetAwaitingCentring);
    g_sheetAwaitingCentring = nullptr;
}

void AdjustSheetButtons() {
    // By id rather than by child order: the order of the sheet's children is the
    // system's business, the ids of its OK and Cancel buttons are fixed.
    HWND ok = GetDlgItem(g_sheetWindow, IDOK);
    HWND cancel = GetDlgItem(g_sheetWindow, IDCANCEL);
    if (cancel) {
        SendMessageA(cancel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TextRing(IDS_HIDE_BUTTON)));
        RECT rect;
        GetWindowRect(cancel, &rect);
        POINT topLeft = {rect.left, rect.top};
        ScreenToClient(GetParent(cancel), &topLeft);
        SetWindowPos(cancel, nullptr, topLeft.x - kButtonGrowth, topLeft.y,
                     rect.right - rect.left + kButtonGrowth, rect.bottom - rect.top,
                     SWP_NOZORDER);
    }
    if (ok)
        ShowWindow(ok, SW_HIDE);
}

INT_PTR ReplyToSheetNotify(HWND page, LPARAM param) {
    switch (reinterpret_cast<const NMHDR*>(param)->code) {
    case PSN_KILLACTIVE:
        SetWindowLongA(page, DWL_MSGRESULT, FALSE);
        return TRUE;
    case PSN_APPLY:
        SetWindowLongA(page, DWL_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
    default:
        return FALSE;
    }
}

// The settings page: autostart through the Run value, and the counter resets.
#include "sheet/settings_page.h"

#include "app/app_globals.h"
#include "app/text_format.h"
#include "app/text_ring.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "counters/settings_store.h"
#include "resources/resource.h"
#include "setup/command_lines.h"
#include "sheet/sheet_host.h"
#include "sheet/statistics_page.h"

namespace {

constexpr int kAllPeriods = -1;

struct ResetButton {
    int id;
    int period;  // a Period, or kAllPeriods
};

const ResetButton kResetButtons[] = {
    {IDC_RESET_SESSION, PeriodSession}, {IDC_RESET_DAY, PeriodDay},
    {IDC_RESET_WEEK, PeriodWeek},       {IDC_RESET_MONTH, PeriodMonth},
    {IDC_RESET_YEAR, PeriodYear},       {IDC_RESET_TOTAL, PeriodTotal},
    {IDC_RESET_ALL, kAllPeriods},
};

INT_PTR OnInitDialog(HWND page) {
    CenterPendingSheet();
    SendDlgItemMessageA(page, IDC_AUTOSTART, BM_SETCHECK,
                        g_autostart ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

void OnAutostartChange(HWND page) {
    int on = SendDlgItemMessageA(page, IDC_AUTOSTART, BM_GETCHECK, 0, 0) == BST_CHECKED;
    char path[kPathSize];
    DWORD length = on ? GetModuleFileNameA(g_instance, path, countof(path)) : 0;
    // A path that fills the whole buffer was cut (and may lack its terminating zero).
    int havePath = length > 0 && length < countof(path);
    ApplyAutostart(on, havePath ? path : nullptr);
}

void OnReset(HWND page, int period) {
    if (MessageBoxA(page, TextRing(IDS_ASK_RESET), TextRing(IDS_PRODUCT_CAPTION),
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (period == kAllPeriods)
        ResetAllPeriods();
    else
        ResetPeriod(static_cast<Period>(period));
    RefreshStatistics(kRefreshFull);
    SaveState();
}

INT_PTR OnCommand(HWND page, WPARAM wParam) {
    int id = LOWORD(wParam);
    if (id == IDC_AUTOSTART) {
        OnAutostartChange(page);
        return FALSE;
    }
    for (const ResetButton& button : kResetButtons) {
        if (button.id == id) {
            OnReset(page, button.period);
            break;
        }
    }
    return FALSE;
}

}  // namespace

void ApplyAutostart(int on, const char* programPath) {
    g_autostart = on ? 1 : 0;
    if (on) {
        // A command line that does not fit is not registered at all: a cut one would
        // start something else at the next system start.
        char command[kPathSize];
        if (programPath && BuildAutostartCommandLine(command, countof(command), programPath))
            WriteValue(HKEY_LOCAL_MACHINE, kRunKey, kProductName, REG_SZ, command, 0);
    } else {
        DeleteValue(HKEY_LOCAL_MACHINE, kRunKey, kProductName);
    }
    DWORD option = on ? 1 : 0;
    WriteSetting(kAutostartSetting, REG_DWORD, &option, sizeof option);
}

INT_PTR CALLBACK SettingsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(page);
    case WM_NOTIFY:
        return ReplyToSheetNotify(page, lParam);
    case WM_COMMAND:
        return OnCommand(page, wParam);
    default:
        return FALSE;
    }
}

// The hidden main window: its class, tray callback, tray menu, commands and timer tick.
#include "app/main_window.h"

#include <commctrl.h>

#include "app/app_globals.h"
#include "app/hook_loader.h"
#include "app/text_ring.h"
#include "app/tray_icon.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "counters/rollover.h"
#include "counting/counting_thread.h"
#include "counting/hook_watchdog.h"
#include "resources/resource.h"
#include "sheet/sheet_host.h"
#include "sheet/statistics_page.h"

namespace {

constexpr UINT kClassStyle = CS_BYTEALIGNCLIENT | CS_BYTEALIGNWINDOW;  // 0x3000
// WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_MAXIMIZE, never WS_VISIBLE.
constexpr DWORD kWindowStyle = 0x05CF0000;
constexpr int kWindowPosition = -512;
constexpr int kWindowSize = 64;
constexpr int kSaveEveryTicks = 30;
constexpr int kWatchdogEveryTicks = 10;

HICON g_classIcon;
HICON g_trayImage;
HMENU g_trayMenu;     // the menu resource; the popup below is what is shown
HMENU g_trayPopup;
int g_terminateConfirmed;
LONG g_timerTicks;

void PostOpenCommand(HWND window) {
    PostMessageA(window, WM_COMMAND, IDM_OPEN, 0);
}

void OnTerminate(HWND window) {
    if (!g_terminateConfirmed) {
        if (MessageBoxA(window, TextRing(IDS_ASK_TERMINATE), TextRing(IDS_PRODUCT_CAPTION),
                        MB_YESNO | MB_ICONERROR) != IDYES)
            return;
        if (MessageBoxA(window, TextRing(IDS_ASK_REALLY), TextRing(IDS_PRODUCT_CAPTION),
                        MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        g_terminateConfirmed = 1;
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
}

LRESULT OnCreate(HWND window) {
    AddTrayIcon(window, g_trayImage);
    SetTimer(window, kMainTimerId, kMainTimerPeriod, nullptr);
    return 0;
}

LRESULT OnClose() {
    // Only the loop ends here; the shutdown sequence after it destroys the window.
    PostQuitMessage(0);
    return 0;
}

LRESULT OnQueryEndSession() {
    SaveState();
    return 1;
}

LRESULT OnEndSession() {
    SaveState();  // also when the logoff was cancelled
    return 0;
}

LRESULT OnCommand(HWND window, WORD command) {
    switch (command) {
    case IDM_OPEN:
        OpenStatisticsSheet(window);
        break;
    case IDM_TERMINATE:
        OnTerminate(window);
        break;
    }
    return 0;
}

LRESULT OnTimer(WPARAM id) {
    if (id == kMainTimerId)
        RunTimerTick();
    return 0;
}

LRESULT OnTrayCallback(HWND window, LPARAM mouseMessage) {
    switch (mouseMessage) {
    case WM_LBUTTONDOWN:
        PostOpenCommand(window);
        break;
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU: {
        POINT cursor;
        GetCursorPos(&cursor);
        ShowTrayMenu(cursor.x, cursor.y);
        break;
    }
    }
    return 0;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_CLOSE:
        return OnClose();
    case WM_QUERYENDSESSION:
        return OnQueryEndSession();
    case WM_ENDSESSION:
        return OnEndSession();
    case WM_COMMAND:
        return OnCommand(window, LOWORD(wParam));
    case WM_TIMER:
        return OnTimer(wParam);
    case kTrayCallbackMessage:
        return OnTrayCallback(window, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void ClearTerminateConfirmed() {
    g_terminateConfirmed = 0;
}

void LoadShellResources() {
    g_classIcon = LoadIconA(g_instance, MAKEINTRESOURCEA(IDI_TAPWELL));
    g_trayImage = LoadIconA(g_instance, MAKEINTRESOURCEA(IDI_TRAY));
    g_trayMenu = LoadMenuA(g_instance, MAKEINTRESOURCEA(IDM_TRAY));
    g_trayPopup = GetSubMenu(g_trayMenu, 0);
    // By command, not by position: the item Open is shown in bold.
    SetMenuDefaultItem(g_trayPopup, IDM_OPEN, FALSE);
}

int RegisterMainWindowClass() {
    WNDCLASSA windowClass = {};
    windowClass.style = kClassStyle;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = g_instance;
    windowClass.hIcon = g_classIcon;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kMainWindowClass;
    return RegisterClassA(&windowClass) != 0;
}

int CreateMainWindow() {
    g_mainWindow = CreateWindowExA(WS_EX_APPWINDOW, kMainWindowClass,
                                   TextRing(IDS_PRODUCT_CAPTION), kWindowStyle,
                                   kWindowPosition, kWindowPosition, kWindowSize, kWindowSize,
                                   nullptr, nullptr, g_instance, nullptr);
    if (!g_mainWindow)
        return 0;
    InitCommonControls();
    // Failures here are not reported: the program then runs on without counting. The
    // thread is only started for an event it can wait on.
    if (CreateClickEvent())
        StartCountingThread();
    InstallHook();
    return 1;
}

void ShowTrayMenu(int x, int y) {
    // A menu shown from the notification area only closes when the user clicks elsewhere
    // if its owner is the foreground window; the posted message afterwards makes the
    // menu work again on the next click (the shell's documented practice).
    SetForegroundWindow(g_mainWindow);
    TrackPopupMenu(g_trayPopup, 0, x, y, 0, g_mainWindow, nullptr);
    PostMessageA(g_mainWindow, WM_USER, 0, 0);
}

void RunTimerTick() {
    RolloverCheck();
    UpdateSessionClock();
    if (g_statisticsPage)
        RefreshStatistics(kRefreshClockOnly);
    // Counted in unsigned arithmetic: after 2^31 ticks it wraps instead of overflowing.
    g_timerTicks = static_cast<LONG>(static_cast<DWORD>(g_timerTicks) + 1);
    if (g_timerTicks % kSaveEveryTicks == 0) {
        SaveState();
        FlushPendingLines();  // statistics lines that found their file locked earlier
    }
    if (g_timerTicks % kWatchdogEveryTicks == 0)
        HookWatchdog();
}

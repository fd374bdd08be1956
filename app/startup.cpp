// Run modes, the tray program's start-up and shutdown order, and the message loop.
#include "app/startup.h"

#include "app/app_globals.h"
#include "app/command_line.h"
#include "app/hook_loader.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/text_ring.h"
#include "app/tray_icon.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "counters/rollover.h"
#include "resources/resource.h"
#include "setup/installer.h"
#include "setup/uninstaller.h"

namespace {

void RunMessageLoop() {
    MSG message;
    // 0 is WM_QUIT; -1 (an error) must not keep the loop turning either.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void ShutDown() {
    RemoveTrayIcon();
    RemoveHook();
    ShowWindow(g_mainWindow, SW_HIDE);
    DestroyWindow(g_mainWindow);
    SaveState();
    ReleaseInstanceGuard();
}

}  // namespace

int RunTapwell(HINSTANCE instance, const char* tail) {
    g_instance = instance;
    int silentStart = SwitchPresent(tail, TextRing(IDS_SWITCH_AUTO));
    // Before the install check: the uninstaller copy's file name would pass for a setup.
    if (SwitchPresent(tail, TextRing(IDS_SWITCH_UNINST))) {
        Uninstall();
        return 0;
    }
    if (InstallIfNeeded())
        return 0;
    if (HandOverToRunningCopy())
        return 0;
    if (!LoadHookLibrary(TextRing(IDS_LIBRARY_NAME))) {
        MessageBoxA(nullptr, TextRing(IDS_LIBRARY_FAILED), TextRing(IDS_PRODUCT_CAPTION),
                    MB_ICONERROR);
        return 0;
    }
    StartSessionClockAt(GetTickCount());
    LoadShellResources();
    LoadState();
    if (!RegisterMainWindowClass())
        return 0;
    if (!CreateMainWindow())
        return 0;
    FlushPendingLines();  // lines of an earlier run go before anything this run writes
    RolloverCheck();
    if (!silentStart)
        PostMessageA(g_mainWindow, WM_COMMAND, IDM_OPEN, 0);
    RunMessageLoop();
    ShutDown();
    return 0;  // the only quit request is PostQuitMessage(0)
}

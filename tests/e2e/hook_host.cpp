// Test host for the real hook library and counting thread, without the tray program.
// Its window title reads "hookhost COUNT" and follows the counting thread. Messages:
// WM_APP+1 removes the hook (TapwellReset), WM_APP+2 installs it (TapwellInit).
#include <windows.h>
#include <stdio.h>

#include "app/hook_loader.h"
#include "counters/counter_set.h"
#include "counting/counting_thread.h"

namespace {

constexpr UINT kRemoveHook = WM_APP + 1;
constexpr UINT kInstallHook = WM_APP + 2;

LRESULT CALLBACK HostProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER: {
        char title[64];
        wsprintfA(title, "hookhost %lu %ld", HookClickCount(),
                  static_cast<long>(g_counters.current[PeriodTotal]));
        SetWindowTextA(w, title);
        return 0;
    }
    case kRemoveHook:
        RemoveHook();
        return 0;
    case kInstallHook:
        InstallHook();
        return 0;
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (!LoadHookLibrary("Tapwell.dll"))
        return 1;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = instance;
    wc.lpszClassName = "TapwellHookHost";
    RegisterClassA(&wc);
    // Hidden and off-screen: it must not catch the clicks it counts.
    HWND w = CreateWindowExA(0, wc.lpszClassName, "hookhost 0 0", WS_OVERLAPPED, -2000, -2000,
                             10, 10, nullptr, nullptr, instance, nullptr);
    CreateClickEvent();
    StartCountingThread();
    InstallHook();
    SetTimer(w, 1, 20, nullptr);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0)
        DispatchMessageA(&m);
    RemoveHook();
    return 0;
}

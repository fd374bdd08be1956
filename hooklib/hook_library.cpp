// The system-wide mouse hook: signals the program's click event for every button press.
// This library runs inside every process that receives mouse input, so it links no
// runtime, allocates nothing, never waits and passes every message on.
#include <windows.h>

#include "hook_library.h"

namespace {

const char kEventName[] = "TapwellEvent";

HINSTANCE g_module;  // this library, recorded by the entry function
HANDLE g_event;      // this process's handle to the click event, opened on first use

}  // namespace

// One hook handle for all processes: the hook procedure in any process must find the
// handle for CallNextHookEx, and TapwellReset in the program must find what TapwellInit
// installed. That only works in a shared, writable data section.
#if defined(_MSC_VER)
#pragma data_seg("SHARDATA")
volatile HHOOK g_hook = 0;
#pragma data_seg()
#pragma comment(linker, "/SECTION:SHARDATA,RWS")
#else
__attribute__((section("SHARDATA"), shared)) volatile HHOOK g_hook = 0;
#endif

namespace {

bool IsCountedPress(WPARAM message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && IsCountedPress(message)) {
        if (!g_event)
            g_event = OpenEventA(EVENT_ALL_ACCESS, TRUE, kEventName);
        if (g_event)
            SetEvent(g_event);
    }
    HHOOK hook = g_hook;
    if (hook)
        return CallNextHookEx(hook, code, message, data);
    return 0;
}

}  // namespace

extern "C" BOOL WINAPI DllEntry(HINSTANCE module, DWORD, LPVOID) {
    g_module = module;
    return TRUE;
}

extern "C" HHOOK WINAPI TapwellInit(HINSTANCE module) {
    if (!g_module)
        g_module = module;
    HHOOK hook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, g_module, 0);
    g_hook = hook;
    return hook;
}

extern "C" void WINAPI TapwellReset(void) {
    HHOOK hook = g_hook;
    if (hook) {
        UnhookWindowsHookEx(hook);
        g_hook = 0;
    }
}

// The single-instance probe, guarded by a named mutex that the tray program holds.
#include "app/single_instance.h"

#include "app/main_window.h"
#include "resources/resource.h"

namespace {

constexpr DWORD kPollStep = 50;  // milliseconds

HANDLE g_instanceMutex;

// Posts Open to a running copy's main window; 1 when one exists.
int PostOpenToRunningCopy() {
    HWND running = FindWindowA(kMainWindowClass, nullptr);
    if (!running)
        return 0;
    PostMessageA(running, WM_COMMAND, IDM_OPEN, 0);
    return 1;
}

}  // namespace

int HandOverToRunningCopy() {
    // The mutex exists before the window probe, so of two starts at the same moment
    // only one can own it; the other waits until the owner's window shows and hands
    // over to it, or takes the mutex over when the owner ended without a window.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, kInstanceMutexName);
    if (PostOpenToRunningCopy()) {
        if (mutex)
            CloseHandle(mutex);
        return 1;
    }
    if (!mutex)
        return 0;  // without the guard the plain probe above is all there is
    DWORD start = GetTickCount();
    for (;;) {
        DWORD wait = WaitForSingleObject(mutex, kPollStep);
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
            // An owner that ended just now may have left its window behind it.
            if (PostOpenToRunningCopy()) {
                ReleaseMutex(mutex);
                CloseHandle(mutex);
                return 1;
            }
            g_instanceMutex = mutex;
            return 0;
        }
        if (PostOpenToRunningCopy() || GetTickCount() - start >= kHandOverWait) {
            CloseHandle(mutex);
            return 1;
        }
    }
}

void ReleaseInstanceGuard() {
    if (!g_instanceMutex)
        return;
    ReleaseMutex(g_instanceMutex);
    CloseHandle(g_instanceMutex);
    g_instanceMutex = nullptr;
}

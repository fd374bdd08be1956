// The counting thread waits on the click event and counts each signal once.
#include "counting/counting_thread.h"

#include "counters/counter_set.h"
#include "sheet/statistics_page.h"

namespace {

HANDLE volatile g_clickEvent;
volatile LONG g_hookClickCount;

// A wait that fails counts nothing; pausing keeps the thread from spinning on a handle
// that will not become waitable, while a later recovery is still picked up.
constexpr DWORD kFailedWaitPause = 1000;

DWORD WINAPI CountingThreadProc(LPVOID) {
    for (;;) {
        DWORD result = WaitForSingleObject(g_clickEvent, INFINITE);
        if (result != WAIT_OBJECT_0) {
            Sleep(kFailedWaitPause);
            continue;
        }
        InterlockedIncrement(&g_hookClickCount);
        CountClick();
        if (g_statisticsPage)
            RefreshStatistics(kRefreshFull);
    }
}

}  // namespace

int CreateClickEvent() {
    g_clickEvent = CreateEventA(nullptr, FALSE, FALSE, kClickEventName);
    return g_clickEvent != nullptr;
}

int StartCountingThread(int priority) {
    DWORD id;
    HANDLE thread = CreateThread(nullptr, 0, CountingThreadProc, nullptr, 0, &id);
    if (!thread)
        return 0;
    if (priority != THREAD_PRIORITY_NORMAL)
        SetThreadPriority(thread, priority);
    CloseHandle(thread);
    return 1;
}

DWORD HookClickCount() {
    return static_cast<DWORD>(g_hookClickCount);
}

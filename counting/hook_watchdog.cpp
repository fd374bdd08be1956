// The hook watchdog: a hook the system stopped calling is replaced after a quiet stretch.
#include "counting/hook_watchdog.h"

#include "app/hook_loader.h"
#include "counting/counting_thread.h"

namespace {

WatchdogState g_watchdog;

void ReinstallHook() {
    RemoveHook();
    Sleep(5);
    InstallHook();
}

}  // namespace

int RunWatchdog(WatchdogState& state, DWORD (*readCount)(), void (*reinstall)()) {
    DWORD count = readCount();
    int reinstalled = 0;
    if (count == state.snapshot && count != state.atLastReinstall) {
        state.atLastReinstall = count;
        reinstall();
        count = readCount();
        reinstalled = 1;
    }
    state.snapshot = count;
    return reinstalled;
}

void HookWatchdog() {
    RunWatchdog(g_watchdog, HookClickCount, ReinstallHook);
}

// Reinstalls the mouse hook once after every quiet stretch that follows a counted press.
#pragma once
#include <windows.h>

struct WatchdogState {
    DWORD snapshot;         // hook click count as the previous run left it
    DWORD atLastReinstall;  // hook click count when the hook was last reinstalled
};

// One watchdog run over the given state. readCount gives the hook click count; reinstall
// removes and installs the hook. Returns 1 when it reinstalled.
int RunWatchdog(WatchdogState& state, DWORD (*readCount)(), void (*reinstall)());

// The program's watchdog, run on every tenth timer tick.
void HookWatchdog();

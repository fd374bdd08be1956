// The counting thread: turns every signal of the click event into one count.
#pragma once
#include <windows.h>

constexpr char kClickEventName[] = "TapwellEvent";

// Creates (or opens) the named auto-reset click event; 1 on success.
int CreateClickEvent();
// Starts the one counting thread; 1 on success.
int StartCountingThread();
// Signals taken by the counting thread since start; read by the hook watchdog.
DWORD HookClickCount();

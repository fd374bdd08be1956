// The counting thread: turns every signal of the click event into one count.
#pragma once
#include <windows.h>

constexpr char kClickEventName[] = "TapwellEvent";

// Creates (or opens) the named auto-reset click event; 1 on success.
int CreateClickEvent();
// Starts the one counting thread; 1 on success. The priority is for measurements: the
// program runs it at the normal priority.
int StartCountingThread(int priority = THREAD_PRIORITY_NORMAL);
// Signals taken by the counting thread since start; read by the hook watchdog.
DWORD HookClickCount();

// One tray program at a time: a running copy is found by its main window class, and a
// named mutex keeps two starts at the same moment from both becoming the tray program.
#pragma once
#include <windows.h>

constexpr char kInstanceMutexName[] = "Orbwright-Tapwell-Instance";
// How long a later start waits for an earlier one that is still starting up.
constexpr DWORD kHandOverWait = 10000;  // milliseconds

// 1 when another copy runs (or is starting): it has been sent the Open command, or did
// not come up in time, and this run ends. 0 when this run is the tray program; it then
// holds the instance mutex until ReleaseInstanceGuard.
int HandOverToRunningCopy();
// Lets the next start become the tray program (after the final save).
void ReleaseInstanceGuard();

// Loading and saving of the counters, the stored date and the options.
#pragma once
#include <windows.h>

extern volatile LONG g_autostart;  // 1 or 0, mirrors "OptionAutostart"

int LoadState();
int SaveState();

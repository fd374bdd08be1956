// The hook library as the program holds it: module handle and its two entry points.
#pragma once
#include <windows.h>

// Loads the library of the given file name from the directory of the program file and
// takes both exports. Returns 1 when the library and both entry points were found.
int LoadHookLibrary(const char* fileName);
// Installs the hook (TapwellInit with the library handle); does nothing when not loaded.
void InstallHook();
// Removes the hook (TapwellReset); does nothing when not loaded.
void RemoveHook();
// The full path of fileName beside the program file, in buf; 1 when it fitted.
int PathBesideProgram(char* buf, size_t size, const char* fileName);

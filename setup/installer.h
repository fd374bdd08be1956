// Self-installation: the program file copies itself under Program Files and registers.
#pragma once
#include <windows.h>

// 1 when this run installed (the caller then ends), 0 when this is the installed copy.
int InstallIfNeeded();
// Sends WM_CLOSE to a running copy's main window; with wait, waits for it to end.
// 1 when a running copy was found.
int CloseRunningCopy(bool wait);
// Copies the program files; 1 on success, 0 with all four paths empty on failure.
int CopyProgramFiles(char* programPath, char* libraryPath, char* readmePath,
                     char* uninstallerPath);

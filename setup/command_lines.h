// The two command lines that Windows is given: autostart and uninstall.
#pragma once
#include <stddef.h>

// Path (in double quotes when it holds a blank), a blank and a switch. Returns 1 when the
// whole line fits; otherwise 0 and buf holds the empty text, so that no cut command line
// is ever registered or run.
int BuildSwitchCommandLine(char* buf, size_t size, const char* path, const char* switchText);
// With string 19 "-Auto" and string 20 "-Uninst" (main thread: they use the TextRing).
int BuildAutostartCommandLine(char* buf, size_t size, const char* programPath);
int BuildUninstallCommandLine(char* buf, size_t size, const char* uninstallerPath);

// The two values that several units of the program truly share.
#pragma once
#include <windows.h>

extern HINSTANCE g_instance;  // the program module, recorded first by the process entry
extern HWND g_mainWindow;     // the hidden main window, once created

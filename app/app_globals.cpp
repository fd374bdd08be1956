// Definitions of the shared instance handle and main window handle.
#include "app/app_globals.h"

HINSTANCE g_instance;
HWND g_mainWindow;

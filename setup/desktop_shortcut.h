// The desktop shortcut "Tapwell.lnk": the shared desktop first, then the user's.
#pragma once
#include <windows.h>

int CreateDesktopShortcut(const char* targetPath);
int DeleteDesktopShortcut();
int CreateShortcutInFolder(HWND owner, int folderId, const char* linkName, const char* target);
int DeleteShortcutInFolder(HWND owner, int folderId, const char* linkName);

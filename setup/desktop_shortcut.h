// The desktop shortcut "Tapwell.lnk": the shared desktop first, then the user's.
#pragma once
#include <windows.h>

int CreateDesktopShortcut(const char* targetPath);
int DeleteDesktopShortcut();
int CreateShortcutInFolder(HWND owner, int folderId, const char* linkName, const char* target);
int DeleteShortcutInFolder(HWND owner, int folderId, const char* linkName);
// The link file "folder\name.lnk"; 0 (buf empty) when it does not fit.
int ComposeLinkPath(char* buf, size_t size, const char* folder, const char* linkName);
// The target up to, and without, its last backslash; empty when it has none.
void WorkingDirectoryOf(char* buf, size_t size, const char* target);

// Where the installed files go: pure composition over the Program Files and Windows directories.
#pragma once
#include <stddef.h>

#include "app/text_format.h"

// The program's directories and the four installed files, each within its 256-byte buffer.
struct InstallPaths {
    char programFilesDir[kPathSize];   // without a trailing backslash
    char programDirectory[kPathSize];  // Program Files directory, "\", string 13
    char programPath[kPathSize];       // program directory, "\", string 17
    char libraryPath[kPathSize];       // program directory, "\", string 28
    char readmePath[kPathSize];        // program directory, "\", string 26
    char uninstallerPath[kPathSize];   // Windows directory, "\", string 23
};

// The text after the last backslash of path; the empty text when there is none.
const char* FileNameOf(const char* path);
// The installed-copy test: only the length of the file name counts, not its characters.
int IsInstalledCopyName(const char* modulePath, const char* installedName);
// Removes one trailing backslash, if any.
void RemoveTrailingBackslash(char* dir);
// The Program Files directory from the stored value: "C:\Program Files" when that is empty,
// one trailing backslash removed. 0 (and buf empty) when it does not fit.
int ChooseProgramFilesDir(char* buf, size_t size, const char* storedValue);
// Composes every path from the Program Files directory (as chosen above) and the Windows
// directory (as GetWindowsDirectoryA gives it). 0, with every path empty, when any of them
// would not fit its buffer. Main thread: the file names come from the TextRing.
int ComposeInstallPaths(const char* programFilesDir, const char* windowsDir,
                        InstallPaths* paths);

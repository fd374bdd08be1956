// Loading and saving of the counters, the stored date and the options.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "app/text_format.h"

// Names of the settings that other units read or write as well.
constexpr char kPathSetting[] = "Path";  // directory of the program file
constexpr char kAutostartSetting[] = "OptionAutostart";

extern volatile LONG g_autostart;  // 1 or 0, mirrors "OptionAutostart"

int LoadState();
int SaveState();

// LoadState for a given today (the clock seam for the tests); returns 1.
int LoadStateFor(const SYSTEMTIME& today);
// The directory of a program file's full name: the text before its last backslash, when
// one stands at position 2 or later. 0 (directory empty) when there is none.
int ExtractProgramDirectory(const char* moduleName, char* directory, size_t size);

// One value of a save: its name and the number written.
struct SavedValue {
    char name[kPathSize];
    LONG data;
};
constexpr int kSavedValueCount = 15;
// The values of a save, in the order they are written.
void FormSavedValues(SavedValue (&values)[kSavedValueCount]);

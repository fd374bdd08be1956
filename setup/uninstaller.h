// Removal with "-Uninst".
#pragma once

// 0 when the user answered No, 1 after the removal.
int Uninstall();
// Deletes the program's own six files in dir and then dir when empty; 0 for an empty dir.
int RemoveProgramFiles(const char* dir);
// The stored "Path" rule: only a directory longer than 8 characters is emptied.
// 1 when RemoveProgramFiles ran.
int RemoveStoredProgramFiles(const char* storedDir);

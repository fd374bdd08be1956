// Registry helpers of the unit tests: raw writes and clean-up of whole key trees.
#pragma once
#include <windows.h>

constexpr char kVendorKey[] = "Software\\Orbwright Software";
constexpr char kProductKey[] = "Software\\Orbwright Software\\Tapwell";

// Deletes the key at path with all its subkeys (no error when it does not exist).
void DeleteTree(HKEY root, const char* path);
// Writes a value of any type and size straight through the registry API under
// HKEY_LOCAL_MACHINE; true when it was stored.
bool SetRawValue(const char* path, const char* name, DWORD type, const void* data, DWORD size);

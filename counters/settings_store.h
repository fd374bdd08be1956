// The program's only access to the registry: one value or key per call, nothing cached.
#pragma once
#include <windows.h>

constexpr char kProductName[] = "Tapwell";
constexpr char kProductKeyFormat[] = "Software\\Orbwright Software\\%s";
constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kUninstallKeyFormat[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%s";

int WriteValue(HKEY root, const char* keyPath, const char* name, DWORD type, const void* data,
               int size);
int ReadValue(HKEY root, const char* keyPath, const char* name, DWORD type, void* buffer,
              int size);
int DeleteValue(HKEY root, const char* keyPath, const char* name);
int DeleteKey(HKEY root, const char* keyPath);
// Under the ProductKey of HKEY_LOCAL_MACHINE; a name may carry a sub-path ("X\Y\Z").
int WriteSetting(const char* name, DWORD type, const void* data, int size);
int ReadSetting(const char* name, DWORD type, void* buffer, int size);

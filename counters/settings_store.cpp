// Registry reads, writes and deletions of single values and keys, and the product's own key.
#include "counters/settings_store.h"

#include <string.h>

#include "app/text_format.h"

namespace {

// Reads and deletions ask for write access too, so a key that cannot be written reads empty.
constexpr REGSAM kKeyAccess = KEY_READ | KEY_WRITE;
// Up to this size a read buffer is cleared whole; a larger one only in its first byte.
constexpr int kWholeClearLimit = 256;

void ClearBuffer(void* buffer, int size) {
    if (size <= kWholeClearLimit)
        memset(buffer, 0, static_cast<size_t>(size));
    else
        static_cast<char*>(buffer)[0] = 0;
}

// Splits a setting's name at its last backslash (when it stands after the first character)
// into the key path below the ProductKey and the value name. 0 when either does not fit.
int ResolveSetting(const char* name, char (&keyPath)[kPathSize], char (&valueName)[kPathSize],
                   const char** valueStart) {
    if (!name || !FormatText(keyPath, countof(keyPath), kProductKeyFormat, kProductName))
        return 0;
    if (!CopyText(valueName, countof(valueName), name))
        return 0;
    *valueStart = valueName;
    char* slash = strrchr(valueName, '\\');
    if (slash && slash > valueName) {
        *slash = 0;
        char productKey[kPathSize];
        CopyText(productKey, countof(productKey), keyPath);
        if (!FormatText(keyPath, countof(keyPath), "%s\\%s", productKey, valueName))
            return 0;
        *valueStart = slash + 1;
    }
    return 1;
}

}  // namespace

int WriteValue(HKEY root, const char* keyPath, const char* name, DWORD type, const void* data,
               int size) {
    if (size == 0 && type == REG_SZ && data)
        size = static_cast<int>(strlen(static_cast<const char*>(data))) + 1;
    if (size <= 0 || !data)
        return 0;
    char emptyClass[] = "";
    HKEY key;
    DWORD disposition;
    if (RegCreateKeyExA(root, keyPath, 0, emptyClass, REG_OPTION_NON_VOLATILE, kKeyAccess,
                        nullptr, &key, &disposition) != ERROR_SUCCESS)
        return 0;
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data),
                   static_cast<DWORD>(size));
    RegCloseKey(key);
    return 1;
}

int ReadValue(HKEY root, const char* keyPath, const char* name, DWORD type, void* buffer,
              int size) {
    if (!buffer || size <= 0)
        return 0;
    ClearBuffer(buffer, size);
    HKEY key;
    if (RegOpenKeyExA(root, keyPath, 0, kKeyAccess, &key) != ERROR_SUCCESS)
        return 0;
    // The stored type is not compared with the caller's: the bytes are taken as they are.
    DWORD read = static_cast<DWORD>(size);
    LONG result = RegQueryValueExA(key, name, nullptr, nullptr, static_cast<BYTE*>(buffer), &read);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        // A value larger than the buffer may leave part of itself behind: never hand that out.
        ClearBuffer(buffer, size);
        return 0;
    }
    // A text may have been stored without its terminating zero; callers format it with
    // %s, so it is terminated here, or refused like a larger value when the zero won't fit.
    char* text = static_cast<char*>(buffer);
    if (type == REG_SZ && read > 0 && text[read - 1] != 0) {
        if (read >= static_cast<DWORD>(size)) {
            ClearBuffer(buffer, size);
            return 0;
        }
        text[read] = 0;
    }
    return read > 0;
}

int DeleteValue(HKEY root, const char* keyPath, const char* name) {
    HKEY key;
    if (RegOpenKeyExA(root, keyPath, 0, kKeyAccess, &key) != ERROR_SUCCESS)
        return 0;
    int deleted = RegDeleteValueA(key, name) == ERROR_SUCCESS;
    RegCloseKey(key);
    return deleted;
}

int DeleteKey(HKEY root, const char* keyPath) {
    return RegDeleteKeyA(root, keyPath) == ERROR_SUCCESS;
}

int WriteSetting(const char* name, DWORD type, const void* data, int size) {
    char keyPath[kPathSize];
    char valueName[kPathSize];
    const char* value;
    if (!ResolveSetting(name, keyPath, valueName, &value))
        return 0;
    return WriteValue(HKEY_LOCAL_MACHINE, keyPath, value, type, data, size);
}

int ReadSetting(const char* name, DWORD type, void* buffer, int size) {
    char keyPath[kPathSize];
    char valueName[kPathSize];
    const char* value;
    if (!ResolveSetting(name, keyPath, valueName, &value)) {
        // Refused unread; the caller still finds its buffer cleared, as for a missing value.
        if (buffer && size > 0)
            ClearBuffer(buffer, size);
        return 0;
    }
    return ReadValue(HKEY_LOCAL_MACHINE, keyPath, value, type, buffer, size);
}

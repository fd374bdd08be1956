// Removal with "-Uninst": the shortcut, the group, the registry entries and the files.
#include "setup/uninstaller.h"

#include <windows.h>
#include <string.h>

#include "app/text_format.h"
#include "app/text_ring.h"
#include "counters/persistence.h"
#include "counters/settings_store.h"
#include "resources/resource.h"
#include "setup/desktop_shortcut.h"
#include "setup/installer.h"
#include "setup/program_group.h"

namespace {

// A stored directory this short (a drive root, "C:\WINDOWS") is never emptied.
constexpr size_t kShortestProgramDirectory = 9;

void DeleteProgramFile(const char* dir, const char* format, const char* name) {
    char path[kPathSize];
    // A path that would be cut could name another file: that file is passed over.
    if (FormatText(path, countof(path), format, dir, name))
        DeleteFileA(path);
}

void DeleteKeyNamed(const char* format) {
    char key[kPathSize];
    if (FormatText(key, countof(key), format, kProductName))
        DeleteKey(HKEY_LOCAL_MACHINE, key);
}

}  // namespace

int RemoveProgramFiles(const char* dir) {
    if (!dir || !dir[0])
        return 0;
    DeleteProgramFile(dir, "%s\\%s", TextRing(IDS_INSTALLED_NAME));
    DeleteProgramFile(dir, "%s\\%s", TextRing(IDS_LIBRARY_NAME));
    DeleteProgramFile(dir, "%s\\%s", TextRing(IDS_README_NAME));
    DeleteProgramFile(dir, "%s\\%s.txt", TextRing(IDS_DAY));
    DeleteProgramFile(dir, "%s\\%s.txt", TextRing(IDS_MONTH));
    DeleteProgramFile(dir, "%s\\%s.txt", TextRing(IDS_YEAR));
    RemoveDirectoryA(dir);
    return 1;
}

int RemoveStoredProgramFiles(const char* storedDir) {
    if (!storedDir || strlen(storedDir) < kShortestProgramDirectory)
        return 0;
    return RemoveProgramFiles(storedDir);
}

int Uninstall() {
    if (MessageBoxA(nullptr, TextRing(IDS_ASK_REMOVE), TextRing(IDS_PRODUCT_CAPTION),
                    MB_ICONERROR | MB_YESNO) == IDNO)
        return 0;
    if (MessageBoxA(nullptr, TextRing(IDS_ASK_REALLY), TextRing(IDS_PRODUCT_CAPTION),
                    MB_ICONQUESTION | MB_YESNO) == IDNO)
        return 0;
    CloseRunningCopy(true);
    char storedDir[kPathSize] = "";
    ReadSetting(kPathSetting, REG_SZ, storedDir, countof(storedDir));
    storedDir[countof(storedDir) - 1] = 0;
    DeleteDesktopShortcut();
    DeleteProgramGroup();
    DeleteValue(HKEY_LOCAL_MACHINE, kRunKey, kProductName);
    DeleteKeyNamed(kUninstallKeyFormat);
    DeleteKeyNamed(kProductKeyFormat);
    RemoveStoredProgramFiles(storedDir);
    return 1;
}

// Self-installation: the program file copies itself under Program Files and registers.
#include "setup/installer.h"

#include <windows.h>
#include <string.h>

#include "app/app_globals.h"
#include "app/main_window.h"
#include "app/text_format.h"
#include "app/text_ring.h"
#include "counters/persistence.h"
#include "counters/settings_store.h"
#include "resources/resource.h"
#include "setup/command_lines.h"
#include "setup/desktop_shortcut.h"
#include "setup/install_paths.h"
#include "setup/program_group.h"

namespace {

constexpr char kCurrentVersionKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr char kProgramFilesValue[] = "ProgramFilesDir";
constexpr char kUninstallDisplayName[] = "DisplayName";
constexpr char kUninstallStringName[] = "UninstallString";
constexpr char kLibraryType[] = "Library";
constexpr char kTextType[] = "Text";
constexpr DWORD kCloseWaitLimit = 5000;  // ms for a closed copy to end
constexpr DWORD kCloseFallbackWait = 750;  // ms when its process can't be watched

// The running program file; 0 when its path can't be obtained or was cut.
int GetProgramFilePath(char* path, DWORD size) {
    DWORD length = GetModuleFileNameA(g_instance, path, size);
    if (length == 0 || length >= size) {
        path[0] = 0;
        return 0;
    }
    return 1;
}

// Every path the installation will use, from the registry and the Windows directory.
int LocateInstallPaths(InstallPaths* paths) {
    char stored[kPathSize] = "";
    ReadValue(HKEY_LOCAL_MACHINE, kCurrentVersionKey, kProgramFilesValue, REG_SZ, stored,
              countof(stored));
    stored[countof(stored) - 1] = 0;
    char programFiles[kPathSize];
    char windows[kPathSize];
    UINT length = GetWindowsDirectoryA(windows, countof(windows));
    if (!ChooseProgramFilesDir(programFiles, countof(programFiles), stored) || length == 0 ||
        length >= countof(windows)) {
        memset(paths, 0, sizeof *paths);
        return 0;
    }
    return ComposeInstallPaths(programFiles, windows, paths);
}

HANDLE CreateTargetFile(const char* path) {
    return CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Writes bytes to a new file at path; a file that can't be created is passed over.
void WriteWholeFile(const char* path, const void* bytes, DWORD size) {
    HANDLE file = CreateTargetFile(path);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes, size, &written, nullptr);
    CloseHandle(file);
}

// Writes an embedded file of the program's own resources; a missing one is passed over.
void WriteResourceFile(int id, const char* type, const char* path) {
    HRSRC found = FindResourceA(g_instance, MAKEINTRESOURCEA(id), type);
    if (!found)
        return;
    HGLOBAL loaded = LoadResource(g_instance, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = SizeofResource(g_instance, found);
    if (bytes && size > 0)
        WriteWholeFile(path, bytes, size);
}

void RegisterAutostart(const char* autostartCommandLine) {
    DWORD autostart = 0;
    if (!ReadSetting(kAutostartSetting, REG_DWORD, &autostart, sizeof autostart)) {
        autostart = 1;
        WriteSetting(kAutostartSetting, REG_DWORD, &autostart, sizeof autostart);
    }
    if (autostart)
        WriteValue(HKEY_LOCAL_MACHINE, kRunKey, kProductName, REG_SZ, autostartCommandLine,
                   static_cast<int>(strlen(autostartCommandLine) + 1));
    else
        DeleteValue(HKEY_LOCAL_MACHINE, kRunKey, kProductName);
}

void RegisterUninstallEntry(const char* uninstallCommandLine) {
    char key[kPathSize];
    if (!FormatText(key, countof(key), kUninstallKeyFormat, kProductName))
        return;
    const char* displayName = TextRing(IDS_PRODUCT_CAPTION);
    WriteValue(HKEY_LOCAL_MACHINE, key, kUninstallDisplayName, REG_SZ, displayName,
               static_cast<int>(strlen(displayName) + 1));
    WriteValue(HKEY_LOCAL_MACHINE, key, kUninstallStringName, REG_SZ, uninstallCommandLine,
               static_cast<int>(strlen(uninstallCommandLine) + 1));
}

int ReportInstallFailed() {
    MessageBoxA(nullptr, TextRing(IDS_INSTALL_FAILED), TextRing(IDS_PRODUCT_CAPTION),
                MB_ICONERROR);
    return 1;
}

}  // namespace

int CloseRunningCopy(bool wait) {
    HWND window = FindWindowA(kMainWindowClass, nullptr);
    if (!window)
        return 0;
    // The process is opened before the close, while its id still names it.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = wait && processId ? OpenProcess(SYNCHRONIZE, FALSE, processId) : nullptr;
    SendMessageA(window, WM_CLOSE, 0, 0);
    if (process) {
        // Its last save and the release of its program file come after the message.
        WaitForSingleObject(process, kCloseWaitLimit);
        CloseHandle(process);
    } else if (wait) {
        Sleep(kCloseFallbackWait);
    }
    return 1;
}

int CopyProgramFiles(char* programPath, char* libraryPath, char* readmePath,
                     char* uninstallerPath) {
    programPath[0] = libraryPath[0] = readmePath[0] = uninstallerPath[0] = 0;
    InstallPaths paths;
    char sourcePath[kPathSize];
    if (!LocateInstallPaths(&paths) || !GetProgramFilePath(sourcePath, countof(sourcePath)))
        return 0;
    CreateDirectoryA(paths.programFilesDir, nullptr);
    CreateDirectoryA(paths.programDirectory, nullptr);

    HANDLE source = CreateFileA(sourcePath, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (source == INVALID_HANDLE_VALUE)
        return 0;
    HANDLE target = CreateTargetFile(paths.programPath);
    if (target == INVALID_HANDLE_VALUE) {
        CloseHandle(source);
        return 0;
    }
    DWORD size = GetFileSize(source, nullptr);
    HGLOBAL memory = GlobalAlloc(GPTR, size ? size : 1);
    if (!memory) {
        CloseHandle(target);
        CloseHandle(source);
        return 0;
    }
    DWORD read = 0, written = 0;
    ReadFile(source, memory, size, &read, nullptr);
    WriteFile(target, memory, read, &written, nullptr);
    CloseHandle(target);
    CloseHandle(source);
    WriteWholeFile(paths.uninstallerPath, memory, read);
    GlobalFree(memory);

    WriteResourceFile(IDR_LIBRARY, kLibraryType, paths.libraryPath);
    WriteResourceFile(IDR_README, kTextType, paths.readmePath);

    CopyText(programPath, kPathSize, paths.programPath);
    CopyText(libraryPath, kPathSize, paths.libraryPath);
    CopyText(readmePath, kPathSize, paths.readmePath);
    CopyText(uninstallerPath, kPathSize, paths.uninstallerPath);
    return 1;
}

int InstallIfNeeded() {
    char modulePath[kPathSize];
    if (!GetProgramFilePath(modulePath, countof(modulePath)))
        return 0;
    if (IsInstalledCopyName(modulePath, TextRing(IDS_INSTALLED_NAME)))
        return 0;

    // Paths or command lines too long for their buffers refuse the installation before
    // anything is touched.
    InstallPaths planned;
    char autostartLine[kPathSize];
    char uninstallLine[kPathSize];
    if (!LocateInstallPaths(&planned) ||
        !BuildAutostartCommandLine(autostartLine, countof(autostartLine), planned.programPath) ||
        !BuildUninstallCommandLine(uninstallLine, countof(uninstallLine),
                                   planned.uninstallerPath))
        return ReportInstallFailed();

    CloseRunningCopy(true);
    char programPath[kPathSize], libraryPath[kPathSize], readmePath[kPathSize],
        uninstallerPath[kPathSize];
    if (!CopyProgramFiles(programPath, libraryPath, readmePath, uninstallerPath))
        return ReportInstallFailed();

    CreateDesktopShortcut(programPath);
    CreateProgramGroup(programPath, readmePath, uninstallerPath, uninstallLine);
    RegisterAutostart(autostartLine);
    RegisterUninstallEntry(uninstallLine);
    WinExec(autostartLine, SW_SHOWMINIMIZED);
    MessageBoxA(nullptr, TextRing(IDS_INSTALLED_MESSAGE), TextRing(IDS_PRODUCT_CAPTION),
                MB_ICONINFORMATION);
    return 1;
}

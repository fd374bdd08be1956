// Composition of the installed files' paths from the Program Files and Windows directories.
#include "setup/install_paths.h"

#include <string.h>

#include "app/text_ring.h"
#include "resources/resource.h"

namespace {

constexpr char kDefaultProgramFilesDir[] = "C:\\Program Files";

}  // namespace

const char* FileNameOf(const char* path) {
    const char* slash = strrchr(path, '\\');
    return slash ? slash + 1 : "";
}

int IsInstalledCopyName(const char* modulePath, const char* installedName) {
    return strlen(FileNameOf(modulePath)) == strlen(installedName);
}

void RemoveTrailingBackslash(char* dir) {
    size_t length = strlen(dir);
    if (length && dir[length - 1] == '\\')
        dir[length - 1] = 0;
}

int ChooseProgramFilesDir(char* buf, size_t size, const char* storedValue) {
    const char* dir = storedValue && storedValue[0] ? storedValue : kDefaultProgramFilesDir;
    if (!CopyText(buf, size, dir)) {
        buf[0] = 0;
        return 0;
    }
    RemoveTrailingBackslash(buf);
    return 1;
}

int ComposeInstallPaths(const char* programFilesDir, const char* windowsDir,
                        InstallPaths* paths) {
    char windows[kPathSize];
    int fits = CopyText(windows, countof(windows), windowsDir);
    RemoveTrailingBackslash(windows);
    fits &= CopyText(paths->programFilesDir, countof(paths->programFilesDir), programFilesDir);
    fits &= FormatText(paths->programDirectory, countof(paths->programDirectory), "%s\\%s",
                       programFilesDir, TextRing(IDS_PRODUCT_DIR));
    fits &= FormatText(paths->programPath, countof(paths->programPath), "%s\\%s",
                       paths->programDirectory, TextRing(IDS_INSTALLED_NAME));
    fits &= FormatText(paths->libraryPath, countof(paths->libraryPath), "%s\\%s",
                       paths->programDirectory, TextRing(IDS_LIBRARY_NAME));
    fits &= FormatText(paths->readmePath, countof(paths->readmePath), "%s\\%s",
                       paths->programDirectory, TextRing(IDS_README_NAME));
    fits &= FormatText(paths->uninstallerPath, countof(paths->uninstallerPath), "%s\\%s",
                       windows, TextRing(IDS_UNINSTALLER_NAME));
    if (!fits)
        memset(paths, 0, sizeof *paths);
    return fits;
}

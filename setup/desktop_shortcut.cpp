// The desktop shortcut "Tapwell.lnk" through the Shell's link object.
#include "setup/desktop_shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <string.h>

#include "app/text_format.h"
#include "app/text_ring.h"
#include "resources/resource.h"

namespace {

// The folder's path (COM entered by the caller); the item list is given back at once.
int GetSpecialFolderPath(HWND owner, int folderId, char* path, int size) {
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(owner, folderId, &list)) || !list)
        return 0;
    char folder[MAX_PATH] = "";  // the call writes up to MAX_PATH characters
    BOOL found = SHGetPathFromIDListA(list, folder);
    CoTaskMemFree(list);
    return found && CopyText(path, size, folder);
}

}  // namespace

int ComposeLinkPath(char* buf, size_t size, const char* folder, const char* linkName) {
    int fits = FormatText(buf, size, "%s\\%s.lnk", folder, linkName);
    if (!fits && size)
        buf[0] = 0;
    return fits;
}

void WorkingDirectoryOf(char* buf, size_t size, const char* target) {
    CopyText(buf, size, target);
    char* slash = strrchr(buf, '\\');
    if (slash)
        *slash = 0;
    else
        buf[0] = 0;
}

int CreateShortcutInFolder(HWND owner, int folderId, const char* linkName, const char* target) {
    if (!linkName || !target)
        return 0;
    char workingDir[kPathSize];
    WorkingDirectoryOf(workingDir, countof(workingDir), target);
    if (CoInitialize(nullptr) != S_OK)
        return 0;
    char folder[kPathSize];
    char linkPath[kPathSize];
    if (!GetSpecialFolderPath(owner, folderId, folder, countof(folder)) ||
        !ComposeLinkPath(linkPath, countof(linkPath), folder, linkName)) {
        CoUninitialize();
        return 0;
    }
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link)))) {
        CoUninitialize();
        return 0;
    }
    link->SetPath(target);
    link->SetWorkingDirectory(workingDir);
    link->SetDescription(linkName);
    IPersistFile* file = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        link->Release();
        CoUninitialize();
        return 0;
    }
    WCHAR widePath[kPathSize];
    int saved = 0;
    if (MultiByteToWideChar(CP_ACP, 0, linkPath, -1, widePath, countof(widePath)))
        saved = file->Save(widePath, TRUE) == S_OK;
    file->Release();
    link->Release();
    CoUninitialize();
    return saved;
}

int DeleteShortcutInFolder(HWND owner, int folderId, const char* linkName) {
    if (!linkName)
        return 0;
    if (CoInitialize(nullptr) != S_OK)
        return 0;
    char folder[kPathSize];
    char linkPath[kPathSize];
    int deleted = GetSpecialFolderPath(owner, folderId, folder, countof(folder)) &&
                  ComposeLinkPath(linkPath, countof(linkPath), folder, linkName) &&
                  DeleteFileA(linkPath);
    CoUninitialize();
    return deleted;
}

int CreateDesktopShortcut(const char* targetPath) {
    const char* name = TextRing(IDS_PRODUCT_DIR);
    if (!CreateShortcutInFolder(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, name, targetPath))
        CreateShortcutInFolder(nullptr, CSIDL_DESKTOPDIRECTORY, name, targetPath);
    return 1;
}

int DeleteDesktopShortcut() {
    const char* name = TextRing(IDS_PRODUCT_DIR);
    if (!DeleteShortcutInFolder(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, name))
        DeleteShortcutInFolder(nullptr, CSIDL_DESKTOPDIRECTORY, name);
    return 1;
}

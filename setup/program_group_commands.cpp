// The program group's DDE command texts in Program Manager's bracketed command language.
#include "setup/program_group_commands.h"

#include <string.h>

#include "app/text_ring.h"
#include "resources/resource.h"
#include "setup/command_lines.h"

namespace {

constexpr char kCreateGroup[] = "[CreateGroup(%s)]";
constexpr char kShowGroup[] = "[ShowGroup(%s)]";
constexpr char kReplaceItem[] = "[ReplaceItem(%s)]";
constexpr char kAddItem[] = "[AddItem(%s,%s)]";
constexpr char kAddIconItem[] = "[AddItem(%s,%s,%s,1)]";
constexpr char kReload[] = "[Reload(%s)]";

}  // namespace

int QuotePathIfBlank(char* buf, size_t size, const char* path) {
    int fits = strchr(path, ' ') ? FormatText(buf, size, "\"%s\"", path)
                                 : CopyText(buf, size, path);
    if (!fits && size)
        buf[0] = 0;
    return fits;
}

int PrepareGroupArguments(const char* programPath, const char* readmePath,
                          const char* uninstallerPath, const char* uninstallCommandLine,
                          GroupArguments* args) {
    int fits = QuotePathIfBlank(args->programPath, countof(args->programPath), programPath);
    fits &= QuotePathIfBlank(args->readmePath, countof(args->readmePath), readmePath);
    fits &= QuotePathIfBlank(args->uninstallerPath, countof(args->uninstallerPath),
                             uninstallerPath);
    // With a blank in the uninstaller path the item's line is composed anew from it; the
    // result is the uninstall command line either way.
    if (strchr(uninstallerPath, ' '))
        fits &= BuildUninstallCommandLine(args->uninstallItem, countof(args->uninstallItem),
                                          uninstallerPath);
    else
        fits &= CopyText(args->uninstallItem, countof(args->uninstallItem),
                         uninstallCommandLine);
    if (!fits)
        memset(args, 0, sizeof *args);
    return fits;
}

int GroupCommandParts(int index, const GroupArguments& args, const char** format,
                      const char** a1, const char** a2, const char** a3) {
    *a2 = *a3 = nullptr;
    switch (index) {
    case 0: *format = kCreateGroup; *a1 = TextRing(IDS_GROUP_NAME); return 1;
    case 1: *format = kShowGroup; *a1 = TextRing(IDS_GROUP_NAME); return 1;
    case 2: *format = kReplaceItem; *a1 = TextRing(IDS_PRODUCT_DIR); return 1;
    case 3:
        *format = kAddItem;
        *a1 = args.programPath;
        *a2 = TextRing(IDS_PRODUCT_DIR);
        return 1;
    case 4: *format = kReplaceItem; *a1 = TextRing(IDS_README_ITEM); return 1;
    case 5:
        *format = kAddItem;
        *a1 = args.readmePath;
        *a2 = TextRing(IDS_README_ITEM);
        return 1;
    case 6: *format = kReplaceItem; *a1 = TextRing(IDS_UNINSTALL_ITEM); return 1;
    case 7:
        *format = kAddIconItem;
        *a1 = args.uninstallItem;
        *a2 = TextRing(IDS_UNINSTALL_ITEM);
        *a3 = args.uninstallerPath;
        return 1;
    case 8: *format = kReload; *a1 = TextRing(IDS_GROUP_NAME); return 1;
    }
    *format = *a1 = nullptr;
    return 0;
}

int ComposeGroupCommand(char* buf, size_t size, const char* format, const char* a1,
                        const char* a2, const char* a3) {
    int fits = 0;
    if (!format)
        fits = 0;
    else if (!a1)
        fits = CopyText(buf, size, format);
    else if (!a2)
        fits = FormatText(buf, size, format, a1);
    else if (!a3)
        fits = FormatText(buf, size, format, a1, a2);
    else
        fits = FormatText(buf, size, format, a1, a2, a3);
    if (!fits && size)
        buf[0] = 0;
    return fits;
}

int GroupCommandText(int index, const GroupArguments& args, char* buf, size_t size) {
    const char *format, *a1, *a2, *a3;
    if (!GroupCommandParts(index, args, &format, &a1, &a2, &a3)) {
        if (size)
            buf[0] = 0;
        return 0;
    }
    return ComposeGroupCommand(buf, size, format, a1, a2, a3);
}

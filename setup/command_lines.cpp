// Autostart and uninstall command lines.
#include "setup/command_lines.h"

#include <string.h>

#include "app/text_format.h"
#include "app/text_ring.h"
#include "resources/resource.h"

int BuildSwitchCommandLine(char* buf, size_t size, const char* path, const char* switchText) {
    int fits = strchr(path, ' ') ? FormatText(buf, size, "\"%s\" %s", path, switchText)
                                 : FormatText(buf, size, "%s %s", path, switchText);
    if (!fits && size)
        buf[0] = 0;
    return fits;
}

int BuildAutostartCommandLine(char* buf, size_t size, const char* programPath) {
    return BuildSwitchCommandLine(buf, size, programPath, TextRing(IDS_SWITCH_AUTO));
}

int BuildUninstallCommandLine(char* buf, size_t size, const char* uninstallerPath) {
    return BuildSwitchCommandLine(buf, size, uninstallerPath, TextRing(IDS_SWITCH_UNINST));
}

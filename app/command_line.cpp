// Command-line tail rules and switch matching of the process entry.
#include "app/command_line.h"

#include <windows.h>

namespace {

bool IsBlankOrControl(char c) {
    unsigned char code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

}  // namespace

const char* CommandLineTail(const char* commandLine) {
    if (!commandLine)
        return "";
    const char* p = commandLine;
    if (*p == '"') {
        ++p;
        while (*p && *p != '"')
            ++p;
        if (*p == '"')
            ++p;
    } else {
        while (static_cast<unsigned char>(*p) > 32)
            ++p;
    }
    while (IsBlankOrControl(*p))
        ++p;
    return p;
}

int SwitchPresent(const char* tail, const char* switchText) {
    if (lstrcmpA(tail, switchText) == 0)
        return 1;
    return tail[0] != 0 && lstrcmpA(tail + 1, switchText) == 0;
}

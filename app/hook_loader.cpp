// Loading of the hook library and the calls into it.
#include "app/hook_loader.h"

#include <string.h>

#include "app/text_format.h"
#include "hooklib/hook_library.h"

namespace {

HMODULE g_library;
TapwellInitProc g_tapwellInit;
TapwellResetProc g_tapwellReset;

}  // namespace

int PathBesideProgram(char* buf, size_t size, const char* fileName) {
    char program[kPathSize];
    DWORD length = GetModuleFileNameA(nullptr, program, countof(program));
    if (length == 0 || length >= countof(program))
        return 0;
    char* slash = strrchr(program, '\\');
    if (!slash)
        return 0;
    *slash = 0;
    return FormatText(buf, size, "%s\\%s", program, fileName);
}

int LoadHookLibrary(const char* fileName) {
    // Full path: only the copy beside the program file may be loaded, never one that the
    // current directory or PATH happens to offer.
    char path[kPathSize];
    if (!PathBesideProgram(path, countof(path), fileName))
        return 0;
    HMODULE library = LoadLibraryA(path);
    if (!library)
        return 0;
    FARPROC init = GetProcAddress(library, "TapwellInit");
    FARPROC reset = GetProcAddress(library, "TapwellReset");
    if (!init || !reset)
        return 0;
    g_library = library;
    g_tapwellInit = reinterpret_cast<TapwellInitProc>(reinterpret_cast<void*>(init));
    g_tapwellReset = reinterpret_cast<TapwellResetProc>(reinterpret_cast<void*>(reset));
    return 1;
}

void InstallHook() {
    if (g_tapwellInit)
        g_tapwellInit(g_library);
}

void RemoveHook() {
    if (g_tapwellReset)
        g_tapwellReset();
}

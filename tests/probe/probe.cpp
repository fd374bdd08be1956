// Test probe: finds windows, reads their texts, presses buttons, answers message boxes
// and sends messages, so the end-to-end scripts can drive and watch the real program.
//
//   probe find   WIN                    print the window handle (exit 1 when absent)
//   probe wait   WIN [ms]               wait until the window exists, print its handle
//   probe gone   WIN [ms]               wait until the window no longer exists
//   probe text   WIN                    print the window's text (WM_GETTEXT)
//   probe item   WIN ID                 print the text of the child with that id
//   probe rect   WIN                    window and client rectangles in screen coordinates
//   probe children WIN                  one line per child: handle id class visible rect text
//   probe tabs   WIN                    the tab texts of the sheet's tab control, in order
//   probe visible WIN                   exit 0 when visible, 1 when hidden
//   probe press  WIN ID                 post BM_CLICK to the child with that id
//   probe check  WIN ID                 print the check state of a check box
//   probe post   WIN MSG WPARAM LPARAM  PostMessage
//   probe send   WIN MSG WPARAM LPARAM  SendMessage, print the result
//   probe box    [ms]                   wait for a message box, print caption|text|handle
//   probe answer ID [ms]                wait for a message box and press its button ID
//   probe nobox  [ms]                   exit 0 when no message box shows up within ms
//   probe count  CLASS                  print how many top-level windows have that class
//   probe screen                        print the screen resolution
//   probe pixel  X Y                    print the screen pixel colour as RRGGBB
//   probe hold   PATH MS                keep a file open for MS ms, readable by others but
//                                       not writable, as an editor or spreadsheet does
//   probe all    WIN                    one line per matching top-level window:
//                                       handle visible tabs (1 when it holds a tab control)
//   probe link   PATH                   print a shell link's target, working directory,
//                                       arguments and description, one per line
//
// WIN is a handle (0x...), class:NAME, title:NAME or class:NAME/title:NAME.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

HWND FindByPattern(const char* pattern) {
    if (strncmp(pattern, "0x", 2) == 0)
        return IsWindow(reinterpret_cast<HWND>(strtoul(pattern, nullptr, 16)))
                   ? reinterpret_cast<HWND>(strtoul(pattern, nullptr, 16))
                   : nullptr;
    char cls[256] = "", title[256] = "";
    const char* c = strstr(pattern, "class:");
    const char* t = strstr(pattern, "title:");
    if (c) {
        lstrcpynA(cls, c + 6, sizeof cls);
        char* slash = strstr(cls, "/title:");
        if (slash)
            *slash = 0;
    }
    if (t)
        lstrcpynA(title, t + 6, sizeof title);
    return FindWindowA(cls[0] ? cls : nullptr, title[0] ? title : nullptr);
}

HWND WaitFor(const char* pattern, DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        HWND w = FindByPattern(pattern);
        if (w || GetTickCount() - start >= ms)
            return w;
        Sleep(50);
    }
}

void PrintText(HWND w) {
    char text[1024] = "";
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    printf("%s\n", text);
}

struct BoxSearch {
    HWND box;
};

BOOL CALLBACK FindBoxProc(HWND w, LPARAM param) {
    char cls[64];
    GetClassNameA(w, cls, sizeof cls);
    // A message box is a visible dialog with a static text and no tab control.
    if (strcmp(cls, "#32770") == 0 && IsWindowVisible(w) &&
        !FindWindowExA(w, nullptr, "SysTabControl32", nullptr) &&
        FindWindowExA(w, nullptr, "Static", nullptr)) {
        reinterpret_cast<BoxSearch*>(param)->box = w;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForBox(DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        BoxSearch search = {nullptr};
        EnumWindows(FindBoxProc, reinterpret_cast<LPARAM>(&search));
        if (search.box || GetTickCount() - start >= ms)
            return search.box;
        Sleep(50);
    }
}

// The box's message: the static control that carries text (the other holds the icon).
void BoxMessage(HWND box, char* text, int size) {
    text[0] = 0;
    for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child;
         child = FindWindowExA(box, child, "Static", nullptr)) {
        GetWindowTextA(child, text, size);
        if (text[0])
            return;
    }
}

BOOL CALLBACK PrintChildProc(HWND w, LPARAM) {
    char cls[64], text[512];
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, text, sizeof text);
    RECT r;
    GetWindowRect(w, &r);
    printf("0x%lx %d %s %d %ld %ld %ld %ld %s\n", reinterpret_cast<unsigned long>(w),
           GetDlgCtrlID(w), cls, IsWindowVisible(w) ? 1 : 0, r.left, r.top, r.right, r.bottom,
           text);
    return TRUE;
}

// Reads the tab texts of a tab control in another process through shared memory of
// that process.
int PrintTabs(HWND sheet) {
    HWND tabs = FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr);
    if (!tabs)
        return 1;
    DWORD pid;
    GetWindowThreadProcessId(tabs, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                 FALSE, pid);
    if (!process)
        return 1;
    int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    char* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE));
    for (int i = 0; i < count; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = remote + 1024;
        item.cchTextMax = 256;
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(remote));
        char text[256] = "";
        ReadProcessMemory(process, remote + 1024, text, sizeof text - 1, nullptr);
        printf("%s\n", text);
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}

struct MatchSearch {
    char cls[256];
    char title[256];
};

BOOL CALLBACK PrintMatchProc(HWND w, LPARAM param) {
    const MatchSearch* search = reinterpret_cast<const MatchSearch*>(param);
    char cls[256] = "", title[256] = "";
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, title, sizeof title);
    if ((!search->cls[0] || strcmp(cls, search->cls) == 0) &&
        (!search->title[0] || strcmp(title, search->title) == 0))
        printf("0x%lx %d %d\n", reinterpret_cast<unsigned long>(w), IsWindowVisible(w) ? 1 : 0,
               FindWindowExA(w, nullptr, "SysTabControl32", nullptr) ? 1 : 0);
    return TRUE;
}

int PrintMatches(const char* pattern) {
    MatchSearch search = {"", ""};
    const char* c = strstr(pattern, "class:");
    const char* t = strstr(pattern, "title:");
    if (c) {
        lstrcpynA(search.cls, c + 6, sizeof search.cls);
        char* slash = strstr(search.cls, "/title:");
        if (slash)
            *slash = 0;
    }
    if (t)
        lstrcpynA(search.title, t + 6, sizeof search.title);
    EnumWindows(PrintMatchProc, reinterpret_cast<LPARAM>(&search));
    return 0;
}

// Reads a shell link through the Shell's own link object.
int PrintLink(const char* path) {
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    int rc = 1;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkA, reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR wide[MAX_PATH];
            MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH);
            if (SUCCEEDED(file->Load(wide, STGM_READ))) {
                char text[MAX_PATH] = "";
                link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
                printf("%s\n", text);
                text[0] = 0;
                link->GetWorkingDirectory(text, MAX_PATH);
                printf("%s\n", text);
                text[0] = 0;
                link->GetArguments(text, MAX_PATH);
                printf("%s\n", text);
                text[0] = 0;
                link->GetDescription(text, MAX_PATH);
                printf("%s\n", text);
                rc = 0;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return rc;
}

struct ClassCount {
    const char* name;
    int count;
};

BOOL CALLBACK CountClassProc(HWND w, LPARAM param) {
    ClassCount* search = reinterpret_cast<ClassCount*>(param);
    char cls[256];
    GetClassNameA(w, cls, sizeof cls);
    if (strcmp(cls, search->name) == 0)
        ++search->count;
    return TRUE;
}

DWORD Ms(int argc, char** argv, int index, DWORD fallback) {
    return argc > index ? strtoul(argv[index], nullptr, 0) : fallback;
}

int Usage() {
    fprintf(stderr, "probe: unknown or incomplete command\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const char* verb = argv[1];
    if (strcmp(verb, "screen") == 0) {
        printf("%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        return 0;
    }
    if (strcmp(verb, "count") == 0 && argc >= 3) {
        ClassCount search = {argv[2], 0};
        EnumWindows(CountClassProc, reinterpret_cast<LPARAM>(&search));
        printf("%d\n", search.count);
        return 0;
    }
    if (strcmp(verb, "hold") == 0 && argc >= 4) {
        HANDLE file = CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return 1;
        printf("held\n");
        fflush(stdout);
        Sleep(strtoul(argv[3], nullptr, 0));
        CloseHandle(file);
        return 0;
    }
    if (strcmp(verb, "pixel") == 0 && argc >= 4) {
        HDC dc = GetDC(nullptr);
        COLORREF c = GetPixel(dc, atoi(argv[2]), atoi(argv[3]));
        ReleaseDC(nullptr, dc);
        printf("%02X%02X%02X\n", GetRValue(c), GetGValue(c), GetBValue(c));
        return 0;
    }
    if (strcmp(verb, "box") == 0 || strcmp(verb, "answer") == 0 || strcmp(verb, "nobox") == 0) {
        bool answer = strcmp(verb, "answer") == 0;
        if (answer && argc < 3)
            return Usage();
        HWND box = WaitForBox(Ms(argc, argv, answer ? 3 : 2, 10000));
        if (strcmp(verb, "nobox") == 0)
            return box ? 1 : 0;
        if (!box)
            return 1;
        char caption[256], text[1024];
        GetWindowTextA(box, caption, sizeof caption);
        BoxMessage(box, text, sizeof text);
        if (!answer) {
            printf("%s|%s|0x%lx\n", caption, text, reinterpret_cast<unsigned long>(box));
            return 0;
        }
        int id = atoi(argv[2]);
        HWND button = GetDlgItem(box, id);
        if (!button)
            return 1;
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        printf("%s|%s\n", caption, text);
        return 0;
    }
    if (argc < 3)
        return Usage();
    if (strcmp(verb, "link") == 0)
        return PrintLink(argv[2]);
    if (strcmp(verb, "all") == 0)
        return PrintMatches(argv[2]);
    const char* pattern = argv[2];
    if (strcmp(verb, "wait") == 0) {
        HWND w = WaitFor(pattern, Ms(argc, argv, 3, 10000));
        if (!w)
            return 1;
        printf("0x%lx\n", reinterpret_cast<unsigned long>(w));
        return 0;
    }
    if (strcmp(verb, "gone") == 0) {
        DWORD start = GetTickCount();
        DWORD ms = Ms(argc, argv, 3, 10000);
        while (FindByPattern(pattern)) {
            if (GetTickCount() - start >= ms)
                return 1;
            Sleep(50);
        }
        return 0;
    }
    HWND w = FindByPattern(pattern);
    if (!w)
        return 1;
    if (strcmp(verb, "find") == 0) {
        printf("0x%lx\n", reinterpret_cast<unsigned long>(w));
    } else if (strcmp(verb, "text") == 0) {
        PrintText(w);
    } else if (strcmp(verb, "item") == 0 && argc >= 4) {
        HWND item = GetDlgItem(w, atoi(argv[3]));
        if (!item)
            return 1;
        PrintText(item);
    } else if (strcmp(verb, "rect") == 0) {
        RECT r, c;
        GetWindowRect(w, &r);
        GetClientRect(w, &c);
        POINT topLeft = {0, 0};
        ClientToScreen(w, &topLeft);
        printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom,
               topLeft.x, topLeft.y, topLeft.x + c.right, topLeft.y + c.bottom);
    } else if (strcmp(verb, "children") == 0) {
        EnumChildWindows(w, PrintChildProc, 0);
    } else if (strcmp(verb, "tabs") == 0) {
        return PrintTabs(w);
    } else if (strcmp(verb, "visible") == 0) {
        return IsWindowVisible(w) ? 0 : 1;
    } else if (strcmp(verb, "press") == 0 && argc >= 4) {
        HWND item = GetDlgItem(w, atoi(argv[3]));
        if (!item)
            return 1;
        PostMessageA(item, BM_CLICK, 0, 0);
    } else if (strcmp(verb, "check") == 0 && argc >= 4) {
        HWND item = GetDlgItem(w, atoi(argv[3]));
        if (!item)
            return 1;
        printf("%ld\n", static_cast<long>(SendMessageA(item, BM_GETCHECK, 0, 0)));
    } else if ((strcmp(verb, "post") == 0 || strcmp(verb, "send") == 0) && argc >= 6) {
        UINT msg = strtoul(argv[3], nullptr, 0);
        WPARAM wp = strtoul(argv[4], nullptr, 0);
        LPARAM lp = strtol(argv[5], nullptr, 0);
        if (verb[0] == 'p')
            return PostMessageA(w, msg, wp, lp) ? 0 : 1;
        printf("%ld\n", static_cast<long>(SendMessageA(w, msg, wp, lp)));
    } else {
        return Usage();
    }
    return 0;
}

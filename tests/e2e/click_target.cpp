// Two windows to click into: "target dbl" asks for double clicks, "target plain" does not.
// Each title also reports the button-down and double-click messages the window received,
// as "target dbl down=N dbl=N".
#include <windows.h>

namespace {

struct Target {
    const char* name;
    LONG down;
    LONG dbl;
};

Target g_targets[2] = {{"target dbl", 0, 0}, {"target plain", 0, 0}};

void ShowCounts(HWND w, Target* t) {
    char title[96];
    wsprintfA(title, "%s down=%ld dbl=%ld", t->name, t->down, t->dbl);
    SetWindowTextA(w, title);
}

LRESULT CALLBACK TargetProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    Target* t = reinterpret_cast<Target*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        ++t->down;
        ShowCounts(w, t);
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        ++t->dbl;
        ShowCounts(w, t);
        return 0;
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

HWND MakeTarget(HINSTANCE instance, const char* cls, UINT style, Target* t, int x) {
    WNDCLASSA wc = {};
    wc.style = style;
    wc.lpfnWndProc = TargetProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = cls;
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, cls, t->name, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 100, 400,
                             300, nullptr, nullptr, instance, nullptr);
    SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(t));
    ShowCounts(w, t);
    return w;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    MakeTarget(instance, "TapwellTargetDbl", CS_DBLCLKS, &g_targets[0], 60);
    MakeTarget(instance, "TapwellTargetPlain", 0, &g_targets[1], 540);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    return 0;
}

// Centring of the statistics sheet on the primary screen.
#include "sheet/sheet_placement.h"

POINT CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    POINT at;
    at.x = screenWidth / 2 - windowWidth / 2;
    at.y = screenHeight / 2 - windowHeight / 2;
    if (at.x < 0)
        at.x = 0;
    if (at.y < 0)
        at.y = 0;
    return at;
}

void CenterOnScreen(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    int screenWidth = GetDeviceCaps(screen, HORZRES);
    int screenHeight = GetDeviceCaps(screen, VERTRES);
    ReleaseDC(nullptr, screen);
    POINT at = CenteredPosition(screenWidth, screenHeight, rect.right - rect.left,
                                rect.bottom - rect.top);
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

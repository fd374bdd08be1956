// Placement of a window in the middle of the primary screen.
#pragma once
#include <windows.h>

// Top-left corner for a window of windowWidth x windowHeight on a screen of screenWidth x
// screenHeight: each size is halved on its own, and a negative result becomes 0.
POINT CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);
// Centres a window on the primary screen's full resolution, never at a negative position.
void CenterOnScreen(HWND window);

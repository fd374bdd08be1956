// The About page: description, picture, and the button to the product's web page.
#pragma once
#include <windows.h>

// Third page of the statistics sheet.
INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

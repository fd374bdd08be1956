// The texts of the statistics page, as plain functions over plain values.
#pragma once
#include <stddef.h>
#include <windows.h>

// "n/a" for NoComparison, "+25%" for growth, "0%", "-34%" for a decline.
void FormatChangeText(char* buf, size_t size, LONG percent);
// "%02d:%02d:%02d" with hours that are not reduced modulo 24.
void FormatClockText(char* buf, size_t size, DWORD seconds);
// Colour of a change text: dark red below 0, dark green for 0 or more; 0 for "n/a",
// which keeps the system's colours.
int ChangeTextColor(LONG percent, COLORREF* color);

// String-table lookup into sixteen static slots used in turn.
#pragma once
#include <windows.h>

// The text of string id in the next slot (slot 1 first); valid through 15 more lookups.
// An id without a text gives the empty text. Main thread only.
const char* TextRing(UINT id);

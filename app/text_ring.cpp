// String-table lookups into sixteen static slots, so that callers never allocate text.
#include "app/text_ring.h"

#include "app/app_globals.h"
#include "app/text_format.h"

namespace {

constexpr int kSlotCount = 16;
char g_slots[kSlotCount][kTextSize];
int g_slot;  // the slot of the latest lookup; the first lookup uses slot 1

}  // namespace

const char* TextRing(UINT id) {
    if (++g_slot == kSlotCount)
        g_slot = 0;
    char* text = g_slots[g_slot];
    // LoadStringA cuts a longer text to 511 characters; a missing id gives "".
    if (LoadStringA(g_instance, id, text, kTextSize) <= 0)
        text[0] = 0;
    return text;
}

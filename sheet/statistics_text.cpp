// Change and clock texts of the statistics page.
#include "sheet/statistics_text.h"

#include "app/text_format.h"
#include "counters/counter_set.h"

void FormatChangeText(char* buf, size_t size, LONG percent) {
    if (percent == NoComparison)
        CopyText(buf, size, "n/a");
    else
        FormatText(buf, size, "%s%ld%%", percent > 0 ? "+" : "", static_cast<long>(percent));
}

void FormatClockText(char* buf, size_t size, DWORD seconds) {
    FormatText(buf, size, "%02lu:%02lu:%02lu", static_cast<unsigned long>(seconds / 3600),
               static_cast<unsigned long>((seconds / 60) % 60),
               static_cast<unsigned long>(seconds % 60));
}

int ChangeTextColor(LONG percent, COLORREF* color) {
    if (percent == NoComparison)
        return 0;
    *color = percent < 0 ? RGB(128, 0, 0) : RGB(0, 128, 0);
    return 1;
}

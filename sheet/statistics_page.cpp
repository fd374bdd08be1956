// The statistics page: refresh of its texts from the counter set.
#include "sheet/statistics_page.h"

#include "app/text_format.h"
#include "counters/counter_set.h"
#include "resources/resource.h"
#include "sheet/statistics_text.h"

HWND volatile g_statisticsPage;

namespace {

const int kCurrentIds[kPeriodCount] = {IDC_CURRENT_SESSION, IDC_CURRENT_DAY, IDC_CURRENT_WEEK,
                                       IDC_CURRENT_MONTH,   IDC_CURRENT_YEAR, IDC_CURRENT_TOTAL};
const int kLastIds[kComparedPeriodCount] = {IDC_LAST_SESSION, IDC_LAST_DAY, IDC_LAST_WEEK,
                                            IDC_LAST_MONTH, IDC_LAST_YEAR};
const int kChangeIds[kComparedPeriodCount] = {IDC_CHANGE_SESSION, IDC_CHANGE_DAY,
                                              IDC_CHANGE_WEEK, IDC_CHANGE_MONTH,
                                              IDC_CHANGE_YEAR};

void SetPageText(HWND page, int id, const char* text) {
    SendDlgItemMessageA(page, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void SetPageNumber(HWND page, int id, LONG value, char* buf, size_t size) {
    FormatText(buf, size, "%ld", static_cast<long>(value));
    SetPageText(page, id, buf);
}

}  // namespace

void RefreshStatistics(int mode) {
    HWND page = g_statisticsPage;
    if (!page)
        return;
    // One buffer per call: the main thread and the counting thread may refresh at once.
    char text[kPathSize];
    if (mode == kRefreshFull) {
        UpdateChangePercentages();
        for (int p = 0; p < kComparedPeriodCount; ++p) {
            SetPageNumber(page, kCurrentIds[p], g_counters.current[p], text, countof(text));
            SetPageNumber(page, kLastIds[p], g_counters.last[p], text, countof(text));
            FormatChangeText(text, countof(text), g_counters.change[p]);
            SetPageText(page, kChangeIds[p], text);
        }
        SetPageNumber(page, kCurrentIds[PeriodTotal], g_counters.current[PeriodTotal], text,
                      countof(text));
    }
    FormatClockText(text, countof(text), g_counters.clock.elapsedSeconds);
    SetPageText(page, IDC_SESSION_TIME, text);
}

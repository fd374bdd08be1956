// The statistics page: refresh of its texts from the counter set, colours, New Session.
#include "sheet/statistics_page.h"

#include "app/text_format.h"
#include "app/text_ring.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "resources/resource.h"
#include "sheet/sheet_host.h"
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

namespace {

INT_PTR OnInitDialog(HWND page) {
    CenterPendingSheet();
    AdjustSheetButtons();
    g_statisticsPage = page;
    RefreshStatistics(kRefreshFull);
    return TRUE;
}

INT_PTR OnDestroy() {
    g_statisticsPage = nullptr;
    return FALSE;
}

void OnNewSession(HWND page) {
    if (MessageBoxA(page, TextRing(IDS_ASK_NEW_SESSION), TextRing(IDS_PRODUCT_CAPTION),
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    StartNewSession();
    RefreshStatistics(kRefreshFull);
    SaveState();
}

INT_PTR OnCommand(HWND page, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDC_NEW_SESSION:
        OnNewSession(page);
        break;
    }
    return FALSE;
}

// The change texts in the colour of their percentage; every other static as the system
// paints it. The percentages are those of the last full refresh, as the texts are.
INT_PTR OnCtlColorStatic(HWND page, HDC dc, HWND control) {
    for (int p = 0; p < kComparedPeriodCount; ++p) {
        if (control != GetDlgItem(page, kChangeIds[p]))
            continue;
        COLORREF color;
        if (!ChangeTextColor(g_counters.change[p], &color))
            return FALSE;
        SetTextColor(dc, color);
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK StatisticsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(page);
    case WM_DESTROY:
        return OnDestroy();
    case WM_NOTIFY:
        return ReplyToSheetNotify(page, lParam);
    case WM_COMMAND:
        return OnCommand(page, wParam);
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(page, reinterpret_cast<HDC>(wParam),
                                reinterpret_cast<HWND>(lParam));
    default:
        return FALSE;
    }
}

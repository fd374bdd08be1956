// The About page: description, picture, and the button to the product's web page.
#include "sheet/about_page.h"

#include <shellapi.h>

#include "app/text_ring.h"
#include "resources/resource.h"
#include "sheet/sheet_host.h"

namespace {

INT_PTR OnInitDialog() {
    CenterPendingSheet();
    return TRUE;
}

INT_PTR OnCommand(HWND page, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDC_WEB_BUTTON:
        ShellExecuteA(page, "open", TextRing(IDS_WEB_ADDRESS), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    }
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_NOTIFY:
        return ReplyToSheetNotify(page, lParam);
    case WM_COMMAND:
        return OnCommand(page, wParam);
    default:
        return FALSE;
    }
}

// The tray icon record and its addition to and removal from the notification area.
#include "app/tray_icon.h"

#include <stddef.h>
#include <string.h>

#include "app/text_format.h"
#include "app/text_ring.h"
#include "resources/resource.h"

namespace {

// The record is the full structure of the headers; only its first 88 bytes are handed
// to the shell, so the tip must fit into the first 64 bytes of szTip.
constexpr size_t kTrayTipSize = 64;
static_assert(offsetof(NOTIFYICONDATAA, szTip) + kTrayTipSize == kTrayRecordSize,
              "the 88-byte record ends with a 64-byte tip");

NOTIFYICONDATAA g_trayRecord;

}  // namespace

int AddTrayIcon(HWND window, HICON icon) {
    memset(&g_trayRecord, 0, sizeof g_trayRecord);
    g_trayRecord.cbSize = kTrayRecordSize;
    g_trayRecord.hWnd = window;
    g_trayRecord.uID = kTrayIconId;
    g_trayRecord.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_trayRecord.uCallbackMessage = kTrayCallbackMessage;
    g_trayRecord.hIcon = icon;
    // A longer caption is cut to 63 characters: that is all the field holds.
    CopyText(g_trayRecord.szTip, kTrayTipSize, TextRing(IDS_PRODUCT_CAPTION));
    if (Shell_NotifyIconA(NIM_ADD, &g_trayRecord))
        return 1;
    memset(&g_trayRecord, 0, sizeof g_trayRecord);
    return 0;
}

int RemoveTrayIcon() {
    if (!g_trayRecord.hWnd)
        return 0;
    Shell_NotifyIconA(NIM_DELETE, &g_trayRecord);
    memset(&g_trayRecord, 0, sizeof g_trayRecord);
    return 1;
}

// Conversion of a page table into the 40-byte page and header records of a sheet.
#include "sheet/sheet_records.h"

#include <string.h>

#include "resources/resource.h"

namespace {

constexpr DWORD kSheetFlags = PSH_USEICONID | PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK;
static_assert(kSheetFlags == 0x18C, "sheet flags");

DWORD PageFlags(const PageTableEntry& entry, int help) {
    DWORD flags = PSP_DEFAULT;
    if (entry.iconId)
        flags |= PSP_USEICONID;
    if (entry.titleId)
        flags |= PSP_USETITLE;
    if (help)
        flags |= PSP_HASHELP;
    return flags;
}

LPCSTR IntResourceOrNull(UINT id) {
    return id ? MAKEINTRESOURCEA(LOWORD(id)) : nullptr;
}

}  // namespace

int FillSheetRecords(SheetRecords* records, const SheetRequest& request, HINSTANCE instance) {
    memset(records, 0, sizeof *records);
    int count = 0;
    for (const PageTableEntry* entry = request.table;
         entry && entry->templateId != 0 && count < kMaxSheetPages; ++entry) {
        PROPSHEETPAGEA_V1& page = records->pages[count++];
        page.dwSize = kSheetRecordSize;
        page.dwFlags = PageFlags(*entry, request.help);
        page.hInstance = instance;
        page.pszTemplate = MAKEINTRESOURCEA(LOWORD(entry->templateId));
        page.pszIcon = IntResourceOrNull(entry->iconId);
        page.pszTitle = IntResourceOrNull(entry->titleId);
        page.pfnDlgProc = entry->dialogProc;
    }
    if (count == 0)
        return 0;

    PROPSHEETHEADERA& header = records->header;
    header.dwSize = kSheetRecordSize;
    header.dwFlags = kSheetFlags;
    if (request.modeless)
        header.dwFlags |= PSH_MODELESS;
    if (request.titlePrefix)
        header.dwFlags |= PSH_PROPTITLE;
    if (request.help)
        header.dwFlags |= PSH_HASHELP;
    header.hwndParent = request.parent;
    header.hInstance = instance;
    header.pszIcon = MAKEINTRESOURCEA(IDI_TAPWELL);
    header.pszCaption = request.caption;
    header.nPages = count;
    header.nStartPage = request.startPage;
    header.ppsp = reinterpret_cast<LPCPROPSHEETPAGEA>(records->pages);
    header.pfnCallback = request.callback;
    return count;
}

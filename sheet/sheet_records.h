// Page table of a property sheet and its conversion into the 40-byte system records.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

// One page of a sheet; a table of them ends with an entry whose template id is 0.
struct PageTableEntry {
    UINT templateId;  // dialog template; 0 ends the table
    UINT titleId;     // 0: the tab shows the template's caption; else this string
    UINT iconId;      // 0: no icon on the tab
    DLGPROC dialogProc;
};

constexpr int kMaxSheetPages = 32;
// The first versions of the page and header records: 40 bytes each. The page records
// must also lie 40 bytes apart, which the larger PROPSHEETPAGEA of newer headers breaks.
constexpr DWORD kSheetRecordSize = 40;
static_assert(sizeof(PROPSHEETPAGEA_V1) == kSheetRecordSize, "page record of 40 bytes");

struct SheetRecords {
    PROPSHEETHEADERA header;  // only its first 40 bytes are used (dwSize 40)
    PROPSHEETPAGEA_V1 pages[kMaxSheetPages];
};

struct SheetRequest {
    HWND parent;
    const char* caption;
    UINT startPage;
    PFNPROPSHEETCALLBACK callback;
    const PageTableEntry* table;
    int titlePrefix;  // caption prefixed by the system ("Properties for")
    int help;         // Help button on the sheet and its pages
    int modeless;
};

// Fills the header and one page record for each table entry (at most kMaxSheetPages),
// for the module instance. Returns the number of pages; 0 means no sheet can be built.
int FillSheetRecords(SheetRecords* records, const SheetRequest& request, HINSTANCE instance);

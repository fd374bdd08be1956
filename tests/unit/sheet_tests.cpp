// Statistics sheet: page and header records, centring, the page texts and colours, the
// page templates, and the autostart switch over the real registry.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "app/app_globals.h"
#include "app/text_format.h"
#include "counters/counter_set.h"
#include "counters/persistence.h"
#include "counters/settings_store.h"
#include "resources/resource.h"
#include "sheet/settings_page.h"
#include "sheet/sheet_placement.h"
#include "sheet/sheet_records.h"
#include "sheet/statistics_text.h"

namespace {

INT_PTR CALLBACK FirstProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
INT_PTR CALLBACK SecondProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
int CALLBACK TestCallback(HWND, UINT, LPARAM) { return 0; }

SheetRequest Request(const PageTableEntry* table) {
    SheetRequest request = {};
    request.parent = reinterpret_cast<HWND>(0x1234);
    request.caption = "caption";
    request.startPage = 0;
    request.callback = TestCallback;
    request.table = table;
    return request;
}

TEST(SheetRecords, PagesFollowTheTableInOrderWithFortyByteRecords) {
    const PageTableEntry table[] = {
        {103, 0, 0, FirstProc},
        {105, 0, 0, SecondProc},
        {104, 12, 0, FirstProc},   // title from the string table
        {0x10068, 0, 101, SecondProc},  // icon; only the low 16 bits name the template
        {0, 7, 7, FirstProc},      // ends the table whatever else it holds
        {103, 0, 0, FirstProc},
    };
    SheetRecords records;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(0x400000);
    ASSERT_EQ(4, FillSheetRecords(&records, Request(table), instance));

    EXPECT_EQ(40, reinterpret_cast<const char*>(&records.pages[1]) -
                      reinterpret_cast<const char*>(&records.pages[0]));
    const DWORD flags[] = {PSP_DEFAULT, PSP_DEFAULT, PSP_USETITLE, PSP_USEICONID};
    const UINT templates[] = {103, 105, 104, 104};
    for (int i = 0; i < 4; ++i) {
        const PROPSHEETPAGEA_V1& page = records.pages[i];
        EXPECT_EQ(40u, page.dwSize) << i;
        EXPECT_EQ(flags[i], page.dwFlags) << i;
        EXPECT_EQ(instance, page.hInstance) << i;
        EXPECT_EQ(MAKEINTRESOURCEA(templates[i]), page.pszTemplate) << i;
        EXPECT_EQ(table[i].dialogProc, page.pfnDlgProc) << i;
        EXPECT_EQ(0, page.lParam) << i;
        EXPECT_EQ(nullptr, page.pfnCallback) << i;
    }
    EXPECT_EQ(nullptr, records.pages[0].pszTitle);
    EXPECT_EQ(nullptr, records.pages[0].pszIcon);
    EXPECT_EQ(MAKEINTRESOURCEA(12), records.pages[2].pszTitle);
    EXPECT_EQ(MAKEINTRESOURCEA(101), records.pages[3].pszIcon);
    EXPECT_EQ(0u, records.pages[4].dwSize) << "records past the table stay zero";

    const PROPSHEETHEADERA& header = records.header;
    EXPECT_EQ(40u, header.dwSize);
    EXPECT_EQ(0x18Cu, header.dwFlags);
    EXPECT_EQ(reinterpret_cast<HWND>(0x1234), header.hwndParent);
    EXPECT_EQ(instance, header.hInstance);
    EXPECT_EQ(MAKEINTRESOURCEA(IDI_TAPWELL), header.pszIcon);
    EXPECT_STREQ("caption", header.pszCaption);
    EXPECT_EQ(4u, header.nPages);
    EXPECT_EQ(0u, header.nStartPage);
    EXPECT_EQ(reinterpret_cast<const void*>(records.pages), header.ppsp);
    EXPECT_EQ(&TestCallback, header.pfnCallback);
}

TEST(SheetRecords, OptionsAddTheirFlagsToHeaderAndPages) {
    const PageTableEntry table[] = {{103, 1, 101, FirstProc}, {0, 0, 0, nullptr}};
    struct Case {
        int titlePrefix, help, modeless;
        DWORD header, page;
    } cases[] = {
        {1, 0, 0, 0x18D, PSP_USEICONID | PSP_USETITLE},
        {0, 1, 0, 0x38C, PSP_USEICONID | PSP_USETITLE | PSP_HASHELP},
        {0, 0, 1, 0x58C, PSP_USEICONID | PSP_USETITLE},
        {1, 1, 1, 0x78D, 0x2C},
    };
    for (const Case& c : cases) {
        SheetRequest request = Request(table);
        request.titlePrefix = c.titlePrefix;
        request.help = c.help;
        request.modeless = c.modeless;
        request.startPage = 2;
        SheetRecords records;
        ASSERT_EQ(1, FillSheetRecords(&records, request, nullptr));
        EXPECT_EQ(c.header, records.header.dwFlags);
        EXPECT_EQ(c.page, records.pages[0].dwFlags);
        EXPECT_EQ(2u, records.header.nStartPage);
    }
}

TEST(SheetRecords, AtMostThirtyTwoPagesAndNoSheetWithoutPages) {
    PageTableEntry table[41] = {};
    for (int i = 0; i < 40; ++i)
        table[i] = {static_cast<UINT>(200 + i), 0, 0, FirstProc};
    SheetRecords records;
    ASSERT_EQ(kMaxSheetPages, FillSheetRecords(&records, Request(table), nullptr));
    EXPECT_EQ(32u, records.header.nPages);
    EXPECT_EQ(MAKEINTRESOURCEA(231), records.pages[31].pszTemplate);

    // Exactly 32 entries, then the end: all of them.
    table[32].templateId = 0;
    ASSERT_EQ(32, FillSheetRecords(&records, Request(table), nullptr));

    const PageTableEntry empty[] = {{0, 0, 0, FirstProc}};
    EXPECT_EQ(0, FillSheetRecords(&records, Request(empty), nullptr));
    EXPECT_EQ(0u, records.header.dwSize) << "no header for a sheet that is not built";
    EXPECT_EQ(0, FillSheetRecords(&records, Request(nullptr), nullptr));
}

TEST(CenteredPosition, HalvesScreenAndWindowSeparatelyAndNeverGoesNegative) {
    struct Case {
        int sw, sh, ww, wh;
        LONG x, y;
    } cases[] = {
        {800, 600, 355, 391, 223, 105},  // (800 - 355) / 2 would give 222
        {1024, 768, 333, 401, 346, 184},
        {1024, 768, 1100, 401, 0, 184},  // wider than the screen
        {800, 600, 300, 700, 250, 0},    // taller than the screen
        {640, 480, 2000, 2000, 0, 0},
        {1024, 768, 1024, 768, 0, 0},
        {1024, 768, 1025, 769, 0, 0},    // 512 - 512: 0, not -1
    };
    for (const Case& c : cases) {
        POINT at = CenteredPosition(c.sw, c.sh, c.ww, c.wh);
        EXPECT_EQ(c.x, at.x) << c.sw << "x" << c.sh << " with " << c.ww << "x" << c.wh;
        EXPECT_EQ(c.y, at.y) << c.sw << "x" << c.sh << " with " << c.ww << "x" << c.wh;
    }
}

TEST(StatisticsText, ChangeTextsAndTheirColours) {
    const COLORREF red = RGB(128, 0, 0), green = RGB(0, 128, 0), none = 0xFFFFFFFF;
    struct Case {
        LONG current, last;
        const char* text;
        COLORREF color;
    } cases[] = {
        {0, 0, "n/a", none},    {12, 0, "n/a", none},  {5, 4, "+25%", green},
        {4, 4, "0%", green},    {3, 4, "-25%", red},   {0, 7, "-100%", red},
        {1, 3, "-67%", red},    {2, 3, "-34%", red},   {7, 3, "+133%", green},
        {2147483647, 1, "+2147483647%", green},
    };
    for (const Case& c : cases) {
        LONG percent = ChangePercentage(c.current, c.last);
        char text[256];
        FormatChangeText(text, countof(text), percent);
        EXPECT_STREQ(c.text, text) << c.current << " against " << c.last;
        COLORREF color = none;
        EXPECT_EQ(c.color != none, ChangeTextColor(percent, &color) == 1) << c.text;
        EXPECT_EQ(c.color, color) << c.text;
    }
}

TEST(StatisticsText, ClockTextHasUnboundedHours) {
    struct Case {
        DWORD seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},          {59, "00:00:59"},         {61, "00:01:01"},
        {3599, "00:59:59"},       {3600, "01:00:00"},       {86399, "23:59:59"},
        {86400, "24:00:00"},      {360000, "100:00:00"},    {4294967295u, "1193046:28:15"},
    };
    for (const Case& c : cases) {
        char text[256];
        FormatClockText(text, countof(text), c.seconds);
        EXPECT_STREQ(c.text, text) << c.seconds;
    }
}

// The page templates as the dialog manager reads them from the program's resources.
struct TemplateControl {
    DWORD style;
    WORD id;
    char className[32];  // "Button" or "Static", whether stored as atom or name
    WORD textOrdinal;  // a resource named by number (picture, icon), else 0
    char text[256];
};

const WORD* SkipSzOrOrd(const WORD* p, WORD* ordinal, char* text, size_t size) {
    if (ordinal)
        *ordinal = 0;
    if (text && size)
        text[0] = 0;
    if (*p == 0xFFFF) {
        if (ordinal)
            *ordinal = p[1];
        return p + 2;
    }
    size_t n = 0;
    for (; *p; ++p)
        if (text && n + 1 < size)
            text[n++] = static_cast<char>(*p);
    if (text && size)
        text[n] = 0;
    return p + 1;
}

// Reads a plain DIALOG template; returns the control count, or -1 when it is not one.
int ReadTemplate(UINT id, DLGTEMPLATE* header, char* caption, char* font, WORD* points,
                 TemplateControl* controls, int max) {
    HRSRC info = FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), RT_DIALOG);
    if (!info)
        return -1;
    const WORD* p = static_cast<const WORD*>(LockResource(LoadResource(nullptr, info)));
    if (p[1] == 0xFFFF)
        return -1;  // the extended form
    memcpy(header, p, sizeof *header);
    p = reinterpret_cast<const WORD*>(reinterpret_cast<const char*>(p) + 18);
    p = SkipSzOrOrd(p, nullptr, nullptr, 0);   // menu
    p = SkipSzOrOrd(p, nullptr, nullptr, 0);   // class
    p = SkipSzOrOrd(p, nullptr, caption, 256);
    *points = *p++;
    p = SkipSzOrOrd(p, nullptr, font, 256);
    int count = header->cdit < max ? header->cdit : max;
    for (int i = 0; i < count; ++i) {
        p = reinterpret_cast<const WORD*>((reinterpret_cast<UINT_PTR>(p) + 3) & ~UINT_PTR(3));
        const DLGITEMTEMPLATE* item = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
        controls[i].style = item->style;
        controls[i].id = item->id;
        p = reinterpret_cast<const WORD*>(reinterpret_cast<const char*>(item) + 18);
        WORD atom;
        p = SkipSzOrOrd(p, &atom, controls[i].className, countof(controls[i].className));
        if (atom == 0x80)
            strcpy(controls[i].className, "Button");
        else if (atom == 0x82)
            strcpy(controls[i].className, "Static");
        p = SkipSzOrOrd(p, &controls[i].textOrdinal, controls[i].text, 256);
        p += 1 + *p / sizeof(WORD);  // creation data
    }
    return header->cdit;
}

TEST(PageTemplates, PlainDialogsOfTheSheetSizeWithTheirControls) {
    struct Page {
        UINT id;
        const char* caption;
        int controls;
    } pages[] = {{IDD_STATISTICS, "Click Statistics", 32},
                 {IDD_ABOUT, "About Tapwell", 7},
                 {IDD_SETTINGS, "Program Settings", 11}};
    for (const Page& page : pages) {
        DLGTEMPLATE header;
        char caption[256], font[256];
        WORD points;
        TemplateControl controls[40];
        ASSERT_EQ(page.controls, ReadTemplate(page.id, &header, caption, font, &points,
                                              controls, 40))
            << page.id;
        EXPECT_EQ(DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT), header.style);
        EXPECT_EQ(0u, header.dwExtendedStyle);
        EXPECT_EQ(0, header.x);
        EXPECT_EQ(0, header.y);
        EXPECT_EQ(230, header.cx);
        EXPECT_EQ(180, header.cy);
        EXPECT_STREQ(page.caption, caption);
        EXPECT_STREQ("MS Sans Serif", font);
        EXPECT_EQ(8, points);
        for (int i = 0; i < page.controls; ++i) {
            const TemplateControl& c = controls[i];
            EXPECT_EQ(DWORD(WS_CHILD | WS_VISIBLE), c.style & (WS_CHILD | WS_VISIBLE))
                << page.id << " control " << i;
            bool tabStop = page.id == IDD_SETTINGS && c.id == IDC_AUTOSTART;
            EXPECT_EQ(tabStop, (c.style & WS_TABSTOP) != 0) << page.id << " control " << i;
        }
    }
}

TEST(PageTemplates, ControlsTheCodeAddressesAreWhereItLooks) {
    DLGTEMPLATE header;
    char caption[256], font[256];
    WORD points;
    TemplateControl c[40];
    ASSERT_EQ(32, ReadTemplate(IDD_STATISTICS, &header, caption, font, &points, c, 40));
    // Rows in Period order: current, last and change texts, all right-aligned statics.
    const WORD rows[5][3] = {{1030, 1034, 1012}, {1031, 1035, 1013}, {1032, 1036, 1014},
                             {1033, 1037, 1015}, {1004, 1010, 1016}};
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k) {
            const TemplateControl& t = c[6 + r * 4 + k];
            EXPECT_EQ(rows[r][k], t.id) << "row " << r;
            EXPECT_EQ(0, lstrcmpiA("Static", t.className));
            EXPECT_EQ(DWORD(SS_RIGHT), t.style & SS_TYPEMASK);
            EXPECT_STREQ("0", t.text);
        }
    EXPECT_EQ(1005, c[27].id);
    EXPECT_EQ(1006, c[30].id);
    EXPECT_STREQ("00:00:00", c[30].text);
    EXPECT_EQ(1003, c[31].id);
    EXPECT_EQ(0, lstrcmpiA("Button", c[31].className));
    EXPECT_STREQ("New Session", c[31].text);

    ASSERT_EQ(7, ReadTemplate(IDD_ABOUT, &header, caption, font, &points, c, 40));
    EXPECT_EQ(DWORD(SS_BITMAP), c[4].style & SS_TYPEMASK);
    EXPECT_EQ(IDB_ABOUT, c[4].textOrdinal);
    EXPECT_EQ(DWORD(SS_ICON), c[5].style & SS_TYPEMASK);
    EXPECT_EQ(IDI_TAPWELL, c[5].textOrdinal);
    EXPECT_EQ(IDC_WEB_BUTTON, c[6].id);
    EXPECT_EQ(DWORD(BS_FLAT), c[6].style & BS_FLAT);
    EXPECT_STREQ("www.orbwright-\nsoftware.example", c[6].text);  // on two lines: one does not fit

    ASSERT_EQ(11, ReadTemplate(IDD_SETTINGS, &header, caption, font, &points, c, 40));
    const WORD buttons[] = {IDC_AUTOSTART, IDC_RESET_SESSION, IDC_RESET_DAY, IDC_RESET_WEEK,
                            IDC_RESET_MONTH, IDC_RESET_YEAR, IDC_RESET_TOTAL, IDC_RESET_ALL};
    const int at[] = {1, 3, 4, 5, 6, 7, 8, 10};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(buttons[i], c[at[i]].id);
        EXPECT_EQ(0, lstrcmpiA("Button", c[at[i]].className));
    }
    EXPECT_EQ(DWORD(BS_AUTOCHECKBOX), c[1].style & BS_TYPEMASK);
}

// The autostart switch over the prefix's real registry, read back with the plain API.
constexpr char kRunKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kProductKeyPath[] = "Software\\Orbwright Software\\Tapwell";

class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_instance = GetModuleHandleA(nullptr);
        Clean();
    }
    void TearDown() override { Clean(); }
    static void Clean() {
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_SET_VALUE, &key) == 0) {
            RegDeleteValueA(key, "Tapwell");
            RegCloseKey(key);
        }
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKeyPath, 0, KEY_SET_VALUE, &key) == 0) {
            RegDeleteValueA(key, "OptionAutostart");
            RegCloseKey(key);
        }
    }
    // The Run value's text, or "<none>".
    static std::string RunValue(DWORD* type = nullptr) {
        char data[512] = "";
        DWORD size = sizeof data, t = 0;
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_QUERY_VALUE, &key) != 0)
            return "<none>";
        LONG rc = RegQueryValueExA(key, "Tapwell", nullptr, &t, reinterpret_cast<BYTE*>(data),
                                   &size);
        RegCloseKey(key);
        if (rc != 0)
            return "<none>";
        if (type)
            *type = t;
        EXPECT_EQ(strlen(data) + 1, size) << "stored with its terminating zero";
        return data;
    }
    static LONG Option() {
        DWORD value = 0xDEAD, size = sizeof value, type = 0;
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKeyPath, 0, KEY_QUERY_VALUE, &key) != 0)
            return -1;
        LONG rc = RegQueryValueExA(key, "OptionAutostart", nullptr, &type,
                                   reinterpret_cast<BYTE*>(&value), &size);
        RegCloseKey(key);
        if (rc != 0 || type != REG_DWORD || size != 4)
            return -1;
        return static_cast<LONG>(value);
    }
};

TEST_F(AutostartTest, OnWritesTheCommandLineOffRemovesIt) {
    ApplyAutostart(1, "C:\\Program Files\\Tapwell\\TW.exe");
    DWORD type = 0;
    EXPECT_EQ("\"C:\\Program Files\\Tapwell\\TW.exe\" -Auto", RunValue(&type));
    EXPECT_EQ(DWORD(REG_SZ), type);
    EXPECT_EQ(1, Option());
    EXPECT_EQ(1, g_autostart);

    ApplyAutostart(1, "C:\\Tools\\TW.exe");  // names the program running now
    EXPECT_EQ("C:\\Tools\\TW.exe -Auto", RunValue());

    ApplyAutostart(0, nullptr);
    EXPECT_EQ("<none>", RunValue());
    EXPECT_EQ(0, Option());
    EXPECT_EQ(0, g_autostart);

    ApplyAutostart(0, nullptr);  // no Run value to remove: still fine
    EXPECT_EQ("<none>", RunValue());
    EXPECT_EQ(0, Option());
}

TEST_F(AutostartTest, ACommandLineThatDoesNotFitIsNeverRegistered) {
    // Both sides of the 256-byte limit for a path with a blank.
    char path[256];
    memset(path, 'a', sizeof path);
    memcpy(path, "C:\\A B\\", 7);
    // Quoted: 2 + n + 6 characters and the zero must fit 256 bytes: n = 247 fits.
    path[247] = 0;
    ApplyAutostart(1, path);
    std::string fits = RunValue();
    EXPECT_EQ(255u, fits.size());
    EXPECT_EQ(0, fits.compare(fits.size() - 6, 6, " -Auto"));

    ApplyAutostart(0, nullptr);
    path[247] = 'a';
    path[248] = 0;
    ApplyAutostart(1, path);
    EXPECT_EQ("<none>", RunValue());
    EXPECT_EQ(1, Option()) << "the option follows the check box all the same";
    EXPECT_EQ(1, g_autostart);

    ApplyAutostart(1, nullptr);  // no program path
    EXPECT_EQ("<none>", RunValue());
    EXPECT_EQ(1, Option());
}

}  // namespace

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/registry_fixture.h"

namespace {

struct Control {
    HWND window;
    int id;
    std::string className;
    std::string text;
    LONG style;
    RECT rect;  // in page coordinates
};

BOOL CALLBACK CollectControl(HWND child, LPARAM lParam) {
    auto* controls = reinterpret_cast<std::vector<Control>*>(lParam);
    Control control{child, ::GetDlgCtrlID(child), {}, {}, ::GetWindowLongA(child, GWL_STYLE), {}};
    char text[512] = {};
    ::GetClassNameA(child, text, sizeof(text));
    control.className = text;
    ::GetWindowTextA(child, text, sizeof(text));
    control.text = text;
    ::GetWindowRect(child, &control.rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&control.rect), 2);
    // Enumeration also reaches nested children, whose rectangles are relative to their own parent
    // and not to the page. CheckPage therefore keeps only direct children of the page.
    controls->push_back(control);
    return TRUE;
}

bool IsGroupBox(const Control& c) {
    // The button type is a number in the low style bits, not a set of flags, so it is masked and
    // compared whole. Testing bits alone would confuse BS_AUTOCHECKBOX (3) with BS_GROUPBOX (7).
    return c.className == "Button" && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsCheckOrRadio(const Control& c) {
    const LONG type = c.style & BS_TYPEMASK;
    return c.className == "Button" &&
           (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
}

bool IsBuddyPair(const Control& arrows, const Control& field) {
    // The class is tested first because UDM_GETBUDDY has its meaning only for an up-down control.
    return arrows.className == "msctls_updown32" &&
           reinterpret_cast<HWND>(::SendMessageA(arrows.window, UDM_GETBUDDY, 0, 0)) == field.window;
}

// The room a control's text needs, drawn in the control's font within its width.
RECT TextNeeds(const Control& c, int width) {
    HDC dc = ::GetDC(c.window);
    // A fresh device context holds the system font, so measuring without this step would give the
    // wrong size.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(c.window, WM_GETFONT, 0, 0)));
    // DT_CALCRECT draws nothing and only adjusts this rectangle. Word wrapping grows the bottom,
    // while the right edge passes the given width only when a single word cannot fit.
    RECT needed = {0, 0, width, 0};
    std::string text = c.text;
    ::DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
    ::SelectObject(dc, old);
    ::ReleaseDC(c.window, dc);
    return needed;
}

void CheckPage(SheetDriver& user, const std::string& pageName) {
    HWND page = user.Page();
    std::vector<Control> all;
    ::EnumChildWindows(page, CollectControl, reinterpret_cast<LPARAM>(&all));
    RECT client = {};
    ::GetClientRect(page, &client);
    // Both groups of the Files page share the space; only the shown ones may not overlap.
    std::vector<Control> shown;
    for (const Control& c : all)
        if ((c.style & WS_VISIBLE) && ::GetParent(c.window) == page) shown.push_back(c);

    for (const Control& c : shown) {
        RECT inside = {};
        // The intersection equals the control's own rectangle only when the control lies wholly
        // inside. A control from 190 to 210 on a page 200 wide is cut to 190 to 200 and fails.
        EXPECT_TRUE(::IntersectRect(&inside, &c.rect, &client) && ::EqualRect(&inside, &c.rect))
            << pageName << ": control " << c.id << " reaches outside the page";
        if (c.text.empty() || c.className == "Edit" || c.className == "ComboBox") continue;
        // Check boxes and radio buttons draw their box before the text.
        const int box = IsCheckOrRadio(c) ? ::GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0;
        const int margin = c.className == "Button" && !IsCheckOrRadio(c) && !IsGroupBox(c) ? 8 : 0;
        // With a menu check 15 pixels wide, a check box of 100 leaves 100 - 15 - 4 = 81 for text;
        // a push button of 75 leaves 67.
        const int width = c.rect.right - c.rect.left - box - margin;
        const RECT needed = TextNeeds(c, width);
        EXPECT_LE(needed.right, width) << pageName << ": \"" << c.text << "\" is wider than its control";
        if (!IsGroupBox(c)) {
            EXPECT_LE(needed.bottom, c.rect.bottom - c.rect.top)
                << pageName << ": \"" << c.text << "\" needs more lines than its control has";
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Control& a = shown[i];
            const Control& b = shown[j];
            if (IsGroupBox(a) || IsGroupBox(b)) continue;  // frames hold other controls
            if (IsBuddyPair(a, b) || IsBuddyPair(b, a)) continue;  // arrows sit on their field
            RECT overlap = {};
            // Controls that merely touch pass: 0 to 50 and 50 to 80 have an empty intersection.
            EXPECT_FALSE(::IntersectRect(&overlap, &a.rect, &b.rect))
                << pageName << ": controls " << a.id << " \"" << a.text << "\" and " << b.id << " \"" << b.text
                << "\" overlap";
        }
    }
}

TEST_F(ConfigTest, EveryPageShowsItsTextsWholeAndNoControlsOverlap) {
    WriteSaverDword("FileMode", 0);
    RunSheet([](SheetDriver& user) {
        const char* names[] = {"Files", "Image Size/Movement", "Ticker", "Transitions", "Background", "About"};
        for (int page = FILES_PAGE; page <= ABOUT_PAGE; ++page) {
            user.SelectPage(page);
            CheckPage(user, names[page]);
        }
        user.SelectPage(FILES_PAGE);
        user.Click(IDC_USE_DIRECTORY);  // the other group of the Files page
        CheckPage(user, "Files (directory)");
        user.Click(IDC_USE_MY_PHOTOS);
        CheckPage(user, "Files (My Photos)");
    });
}

}  // namespace

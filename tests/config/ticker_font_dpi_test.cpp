// The Ticker page's font dialog on a screen of 192 DPI (200 %); run in the high-DPI prefix.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "framework/window_dpi.h"
#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/registry_fixture.h"

namespace {

// The font dialog's size box, and a scalable face every prefix has.
constexpr int kSizeBox = 0x472;
constexpr char kFace[] = "DejaVu Sans";

std::string WindowText(HWND window) {
    char text[64] = {};
    ::GetWindowTextA(window, text, sizeof(text));
    return text;
}

class TickerFontDpiTest : public ConfigTest {
protected:
    void SetUp() override {
        ASSERT_EQ(ScreenFontDpi(), 192) << "this test runs in the 192-DPI prefix (tests/support/on-high-dpi)";
        WriteSaverString("FaceName", kFace);
        // 18 points at 96 DPI.
        WriteSaverDword("Height", static_cast<DWORD>(-24));
    }

    // Opens the font dialog, lets `choose` act on it, confirms it and saves the sheet.
    void ConfirmFontDialog(const std::function<void(HWND dialog)>& choose) {
        RunSheet([&choose](SheetDriver& user) {
            user.SelectPage(TICKER_PAGE);
            user.PostClick(IDC_SELECT_FONT);
            HWND dialog = user.WaitForDialog();
            ASSERT_NE(dialog, nullptr);
            choose(dialog);
            user.Answer(dialog, IDOK);
            user.Settle();
            user.PressOk();
            EXPECT_TRUE(user.WaitForSheetClosed());
        });
    }
};

TEST_F(TickerFontDpiTest, DialogShowsTheStoredSizeInPointsAndConfirmingKeepsIt) {
    std::string shown;
    ConfirmFontDialog([&shown](HWND dialog) { shown = WindowText(::GetDlgItem(dialog, kSizeBox)); });
    EXPECT_EQ(shown, "18");
    EXPECT_EQ(static_cast<int>(SavedDword("Height")), -24);
    std::string face;
    EXPECT_TRUE(ReadSaverString("FaceName", &face));
    EXPECT_EQ(face, kFace);
}

TEST_F(TickerFontDpiTest, SizeChosenInPointsIsStoredAsThatSizeAt96Dpi) {
    ConfirmFontDialog([](HWND dialog) {
        HWND size = ::GetDlgItem(dialog, kSizeBox);
        ::SetWindowTextA(size, "36");
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kSizeBox, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(size));
    });
    // 36 points are 48 pixels at 96 DPI.
    EXPECT_EQ(static_cast<int>(SavedDword("Height")), -48);
}

}  // namespace

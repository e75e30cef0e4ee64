/*
 * Works the sheet's buttons and pages and checks which values reach the registry, and when. The
 * tests put starting values into the key that the fixture has emptied, let a script act on the
 * sheet, and read the key again once RunSheet has returned. Checks inside a script run on the
 * driver's thread while the sheet is still up, so a failed ASSERT there leaves only the script,
 * and the checks after RunSheet still run.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/registry_fixture.h"

namespace {

// One value of the key. The text pointer decides the type, so in string rows the number is
// ignored.
struct StoredValue {
    const char* name;
    DWORD number;
    const char* text;  // a string value when not NULL
};

// Every value of the settings key, none at its default.
const StoredValue kStoredValues[] = {
    {"Height", static_cast<DWORD>(-30), nullptr}, {"Weight", 700, nullptr}, {"Italic", 0, nullptr},
    {"Underline", 1, nullptr}, {"PitchAndFamily", 18, nullptr}, {"CharSet", 0, nullptr},
    {"FaceName", 0, "Courier New"}, {"PersonalMessage", 0, "Hello from the test"}, {"DateFormat", 2, nullptr},
    {"TimeFormat", 3, nullptr}, {"UseExtension", 1, nullptr}, {"UsePath", 1, nullptr}, {"UseMovement", 1, nullptr},
    {"ShowDate", 0, nullptr}, {"ShowMillenniumCountDown", 1, nullptr}, {"ShowTime", 0, nullptr},
    {"ShowElapsedTime", 1, nullptr}, {"ShowFileName", 0, nullptr}, {"ShowPersonalMessage", 1, nullptr},
    {"ShowTicker", 1, nullptr}, {"FontColor", 0x123456, nullptr}, {"Change", 2, nullptr},
    {"DirChangeMode", 1, nullptr}, {"ChangeTime", 45, nullptr}, {"Stretch", 1, nullptr},
    {"RandomSpeed", 20, nullptr}, {"FloatSpeed", 70, nullptr}, {"MaxWidth", 640, nullptr},
    {"MaxHeight", 480, nullptr}, {"Movement", 1, nullptr}, {"Files", 0, "C:\\pix\\a.pix|C:\\pix\\b.pix|"},
    {"Current File", 0, "C:\\pix\\b.pix"}, {"Last Dir", 0, "C:\\pix"}, {"Directory", 0, "C:\\pictures"},
    {"FileMode", 1, nullptr}, {"EnableTransitionEffect", 1, nullptr}, {"AutoTransitionEffect", 0, nullptr},
    {"CurrentTransitionEffect", 5, nullptr}, {"BackColor", 0x804020, nullptr}, {"BackColorChange", 3, nullptr},
    {"LeaveTails", 2, nullptr}, {"PicturesOnEveryMonitor", 0, nullptr},
};

void StoreAll() {
    for (const StoredValue& value : kStoredValues) {
        if (value.text) WriteSaverString(value.name, value.text);
        else WriteSaverDword(value.name, value.number);
    }
}

// Uses EXPECT throughout, so one lost value does not hide the others; the name in each message
// tells which one failed.
void ExpectAllUnchanged() {
    for (const StoredValue& value : kStoredValues) {
        if (value.text) {
            std::string text;
            EXPECT_TRUE(ReadSaverString(value.name, &text)) << value.name;
            EXPECT_EQ(text, value.text) << value.name;
        } else {
            DWORD number = 0;
            EXPECT_TRUE(ReadSaverDword(value.name, &number)) << value.name;
            // Negative settings are compared as unsigned numbers: a Height of -30 is stored and
            // expected as 4294967266.
            EXPECT_EQ(number, value.number) << value.name;
        }
    }
}

// ConfigTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SheetTest : public ConfigTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SheetTest, OkWritesEveryValueBackUnchanged) {
    // A property sheet creates a page's window when the page is first shown. Without the visits,
    // OK has to save values of pages that were never opened; with them, the values pass through
    // the pages' controls. The loop starts at the second page because the first is already
    // showing.
    const bool visitEveryPage = GetParam();
    StoreAll();
    RunSheet([visitEveryPage](SheetDriver& user) {
        // The sheet has loaded the values; only its save can bring them back.
        DeleteSaverKey();
        if (visitEveryPage)
            for (int page = IMAGE_PAGE; page <= ABOUT_PAGE; ++page) user.SelectPage(page);
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    ExpectAllUnchanged();
}

INSTANTIATE_TEST_SUITE_P(OpenOnlyOrEveryPage, SheetTest, ::testing::Bool());

TEST_F(ConfigTest, SheetShowsTheSixPagesInTabOrder) {
    RunSheet([](SheetDriver& user) {
        char caption[128] = {};
        ::GetWindowTextA(user.Sheet(), caption, sizeof(caption));
        EXPECT_STREQ(caption, "Pictavo Velorin Screen Saver");
        HWND tabs = ::FindWindowExA(user.Sheet(), nullptr, WC_TABCONTROLA, nullptr);
        ASSERT_NE(tabs, nullptr);
        const char* expected[] = {"Files", "Image Size/Movement", "Ticker", "Transitions", "Background", "About"};
        ASSERT_EQ(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 6);
        for (int i = 0; i < 6; ++i) {
            char text[64] = {};
            TCITEMA item = {};
            // The mask asks for the text alone, which the tab control copies into the buffer given
            // here. Passing a pointer works because the sheet runs in this same process.
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof(text);
            ::SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            EXPECT_STREQ(text, expected[i]);
        }
        // Control searches the current page only, so finding this button shows which page is open.
        EXPECT_NE(user.Control(IDC_USE_FILE_LIST), nullptr) << "the first page is the Files page";
        EXPECT_FALSE(user.ApplyEnabled());
    });
}

TEST_F(ConfigTest, CancelWritesNothing) {
    RunSheet([](SheetDriver& user) {
        // Makes a change first, so that Cancel has something to discard.
        user.Click(IDC_CHANGE_NEVER);
        user.PressCancel();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    // The fixture deleted the key, so the absence of these values means that nothing was saved.
    EXPECT_FALSE(SaverValueExists("Change"));
    EXPECT_FALSE(SaverValueExists("ShowTicker"));
}

TEST_F(ConfigTest, ApplyThenCancelKeepsTheAppliedState) {
    // The starting value differs from the 2 that Apply is to save, so the check cannot pass by
    // accident.
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 30);
    RunSheet([](SheetDriver& user) {
        user.Click(IDC_CHANGE_EACH_RUN);
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressApply();
        // PressApply sends its click and returns after the sheet has handled it, so the key can be
        // read at once.
        EXPECT_EQ(SavedDword("Change"), 2u) << "Apply saves at once";
        EXPECT_TRUE(SaverValueExists("LeaveTails")) << "Apply saves every value";
        user.Click(IDC_CHANGE_AFTER);
        user.SetText(IDC_CHANGE_SECONDS, "77");
        user.PressCancel();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    // The 2 comes from Apply. The later switch to IDC_CHANGE_AFTER and the 77 seconds were dropped
    // by Cancel, which leaves the 30 in place.
    EXPECT_EQ(SavedDword("Change"), 2u);
    EXPECT_EQ(SavedDword("ChangeTime"), 30u);
}

TEST_F(ConfigTest, InvalidSecondsBlockApplyAndOk) {
    RunSheet([](SheetDriver& user) {
        user.Click(IDC_CHANGE_AFTER);
        // Zero is the value just below the accepted range of 1 to 100000.
        user.SetText(IDC_CHANGE_SECONDS, "0");
        // A sent click would not return until the message was answered, and the answer comes from
        // this very thread.
        user.PostApply();
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(message), "Please enter an integer between 1 and 100000.");
        user.Answer(message, IDOK);
        EXPECT_FALSE(SaverValueExists("Change")) << "nothing is saved";
        user.PressOk();
        message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        user.Answer(message, IDOK);
        // The message box is gone, but the sheet's thread may still be finishing the OK click.
        // Only after this wait does the window check say whether the sheet stayed open.
        user.Settle();
        EXPECT_TRUE(::IsWindow(user.Sheet())) << "OK keeps the sheet open";
        // The same sheet must accept OK once the number is valid, so a refusal may not leave it
        // stuck.
        user.SetText(IDC_CHANGE_SECONDS, "12");
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("ChangeTime"), 12u);
}

// What the user does in the colour dialog and then on the sheet, with the BackColor expected in
// the key afterwards.
struct BackgroundCase {
    bool confirmColor;
    bool pressOk;
    DWORD savedColor;
};

class BackgroundColorTest : public ConfigTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundColorTest, ColorIsSavedOnlyByOk) {
    const BackgroundCase c = GetParam();
    WriteSaverDword("BackColor", RGB(1, 2, 3));
    // The case may be captured by reference because RunSheet joins the script's thread before it
    // returns.
    RunSheet([&c](SheetDriver& user) {
        user.SelectPage(BACKGROUND_PAGE);
        user.PostClick(IDC_CHANGE_BACK_COLOR);
        HWND dialog = user.WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        if (c.confirmColor) user.ChooseColorInDialog(dialog, RGB(10, 200, 30));
        else user.Answer(dialog, IDCANCEL);
        // The colour dialog closes before the click that opened it has been fully handled, so
        // Apply is checked only after the sheet's thread has caught up.
        user.Settle();
        EXPECT_TRUE(user.ApplyEnabled()) << "the colour dialog enables Apply whatever its result";
        // The swatch follows the colour dialog alone; whether the sheet ends with OK matters only
        // for the saved value.
        const COLORREF shown = c.confirmColor ? RGB(10, 200, 30) : RGB(1, 2, 3);
        EXPECT_TRUE(SheetDriver::WaitForFilledInside(user.Control(IDC_BACK_COLOR_SWATCH), shown))
            << "the swatch shows the colour";
        // Covered and uncovered: the page paints the swatch again.
        user.SelectPage(ABOUT_PAGE);
        user.SelectPage(BACKGROUND_PAGE);
        EXPECT_TRUE(SheetDriver::WaitForFilledInside(user.Control(IDC_BACK_COLOR_SWATCH), shown));
        if (c.pressOk) user.PressOk();
        else user.PressCancel();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    // A colour chosen and then cancelled on the sheet must leave RGB(1, 2, 3), stored as 0x030201.
    EXPECT_EQ(SavedDword("BackColor"), c.savedColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundColorTest,
                         ::testing::Values(BackgroundCase{true, false, RGB(1, 2, 3)},
                                           BackgroundCase{true, true, RGB(10, 200, 30)},
                                           BackgroundCase{false, true, RGB(1, 2, 3)}),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) {
                             // Test names must be unique and free of spaces: the first case
                             // becomes "ChosenThenCancel", the last "DialogCancelledThenOk".
                             return std::string(info.param.confirmColor ? "Chosen" : "DialogCancelled") +
                                    (info.param.pressOk ? "ThenOk" : "ThenCancel");
                         });

}  // namespace

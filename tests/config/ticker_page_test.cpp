/*
 * Drives the ticker page of the configuration sheet with clicks, typed text and dialog answers,
 * then checks which controls are enabled and which values are saved. Stored values that a test
 * depends on are written before RunSheet, so that the sheet opens with them. The lambda passed to
 * RunSheet acts through a SheetDriver, presses OK and waits for the sheet to close. Saved values
 * are read after RunSheet returns, so they show what OK wrote and not what the page still holds.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/screen.h"

namespace {

// Every control of the page that the ticker switch governs.
const int kGoverned[] = {IDC_DATE_FORMAT_LABEL, IDC_MESSAGE_LABEL, IDC_TIME_FORMAT_LABEL, IDC_SELECT_FONT,
                         IDC_NO_MOVEMENT, IDC_SHOW_DATE, IDC_DATE_FORMAT, IDC_SHOW_TIME, IDC_TIME_FORMAT,
                         IDC_SHOW_ELAPSED, IDC_SHOW_FILE_NAME, IDC_INCLUDE_PATH, IDC_INCLUDE_EXTENSION,
                         IDC_SHOW_MESSAGE, IDC_PERSONAL_MESSAGE, IDC_SHOW_COUNTDOWN, IDC_SELECT_FONT_COLOR};

// With the defaults (date, time and file name shown, no personal message) only the
// message and its label are disabled.
bool EnabledByDefault(int id) { return id != IDC_MESSAGE_LABEL && id != IDC_PERSONAL_MESSAGE; }

// The page starts with the ticker on. The first click must disable the governed controls whatever
// their own state, and the second must bring back the earlier mix, with the message field and its
// label still disabled, not enable everything.
TEST_F(ConfigTest, ShowTickerGovernsEveryControlButItselfAndTheSwatch) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        for (int id : kGoverned) EXPECT_EQ(user.IsEnabled(id), EnabledByDefault(id)) << id;
        user.Click(IDC_SHOW_TICKER);
        for (int id : kGoverned) EXPECT_FALSE(user.IsEnabled(id)) << id;
        // The switch has to stay usable while the ticker is off, or the user could not turn it on
        // again.
        EXPECT_TRUE(user.IsEnabled(IDC_SHOW_TICKER));
        EXPECT_TRUE(user.IsEnabled(IDC_FONT_COLOR_SWATCH));
        user.Click(IDC_SHOW_TICKER);
        for (int id : kGoverned) EXPECT_EQ(user.IsEnabled(id), EnabledByDefault(id)) << id;
        // Two clicks leave the box as it was, yet Apply is enabled: the page is marked by the
        // click itself, not by comparing values.
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("ShowTicker"), 1u);
}

TEST_F(ConfigTest, EachShowBoxGovernsItsOwnControls) {
    // A box, the controls that depend on it, and the state one click should leave them in. Date,
    // time and file name start checked, so a click disables their controls. The message starts
    // unchecked, so a click enables its field and label.
    struct Case { int box; std::vector<int> governed; bool enabledAfterClick; };
    const Case cases[] = {
        {IDC_SHOW_DATE, {IDC_DATE_FORMAT_LABEL, IDC_DATE_FORMAT}, false},
        {IDC_SHOW_TIME, {IDC_TIME_FORMAT_LABEL, IDC_TIME_FORMAT}, false},
        {IDC_SHOW_FILE_NAME, {IDC_INCLUDE_PATH, IDC_INCLUDE_EXTENSION}, false},
        {IDC_SHOW_MESSAGE, {IDC_MESSAGE_LABEL, IDC_PERSONAL_MESSAGE}, true},
    };
    // Must be stored before the sheet opens, so that the path box starts checked and the test can
    // tell a kept value from a cleared one.
    WriteSaverDword("UsePath", 1);
    RunSheet([&cases](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        // The clicks add up on one open page. The rows do not disturb each other because no
        // control belongs to two boxes.
        for (const Case& c : cases) {
            user.Click(c.box);
            for (int id : c.governed) EXPECT_EQ(user.IsEnabled(id), c.enabledAfterClick) << c.box << " " << id;
        }
        EXPECT_TRUE(user.IsChecked(IDC_INCLUDE_PATH)) << "a disabled box keeps its value";
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("ShowDate"), 0u);
    EXPECT_EQ(SavedDword("ShowTime"), 0u);
    EXPECT_EQ(SavedDword("ShowFileName"), 0u);
    EXPECT_EQ(SavedDword("ShowPersonalMessage"), 1u);
    // The path box was disabled by the click on the file name box, but OK still saves its check
    // mark as 1.
    EXPECT_EQ(SavedDword("UsePath"), 1u);
}

TEST_F(ConfigTest, FormatListsHoldTheSamplesAndAnUnknownFormatReadsBackAsMinusOne) {
    // The date list has six entries, numbered 0 to 5, so 7 matches none of them. The time format 2
    // is a valid index, that of "1:30:55PM", and serves as the counterpart.
    WriteSaverDword("DateFormat", 7);
    WriteSaverDword("TimeFormat", 2);
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        HWND dates = user.Control(IDC_DATE_FORMAT);
        HWND times = user.Control(IDC_TIME_FORMAT);
        // The order matters as much as the texts: the stored number is the position in the list,
        // so moving an entry would change the meaning of saved settings.
        EXPECT_EQ(SheetDriver::ComboItems(dates), (std::vector<std::string>{"Nov.4,1997", "November 4, 1997",
                                                                "Wednesday, November 4, 1997", "Wed. Nov. 4, 1997",
                                                                "11/4/97", "Wed 11/4/97"}));
        EXPECT_EQ(SheetDriver::ComboItems(times), (std::vector<std::string>{"1:30PM", "13:30", "1:30:55PM", "13:30:55"}));
        // CB_ERR is the combo box's answer for "nothing selected", and its value is -1.
        EXPECT_EQ(::SendMessageA(dates, CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(::SendMessageA(times, CB_GETCURSEL, 0, 0), 2);
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    // OK saves the list position as it reads it. The -1 of the empty selection becomes 0xFFFFFFFF
    // as a DWORD, and the stored 7 is gone.
    EXPECT_EQ(SavedDword("DateFormat"), 0xFFFFFFFFu);
    EXPECT_EQ(SavedDword("TimeFormat"), 2u);
}

TEST_F(ConfigTest, NoMovementAloneIsSavedByOkWithoutEnablingApply) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        user.Click(IDC_NO_MOVEMENT);
        // Unlike the ticker switch, this box does not mark the page. Its new state still reaches
        // the settings, because OK saves the page even when Apply is disabled.
        EXPECT_FALSE(user.ApplyEnabled());
        // The message field is disabled here, since its show box is off by default. The text can
        // be set from the test all the same, and OK saves it although the message is not shown.
        user.SetText(IDC_PERSONAL_MESSAGE, "Typed message");
        EXPECT_FALSE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("UseMovement"), 1u);
    std::string message;
    EXPECT_TRUE(ReadSaverString("PersonalMessage", &message));
    EXPECT_EQ(message, "Typed message");
}

TEST_F(ConfigTest, CancelledFontDialogStillEnablesApplyAndKeepsTheFont) {
    WriteSaverString("FaceName", "Courier New");
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        // The font dialog is modal: a click that waited for its handler would not return until the
        // dialog closed. The click is therefore posted, and the next call waits for the dialog to
        // appear.
        user.PostClick(IDC_SELECT_FONT);
        HWND dialog = user.WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        user.Answer(dialog, IDCANCEL);
        user.Settle();
        // Opening the font dialog marks the page whatever the answer was. Only the face name tells
        // a cancelled dialog from a confirmed one.
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    std::string face;
    EXPECT_TRUE(ReadSaverString("FaceName", &face));
    EXPECT_EQ(face, "Courier New");
}

// The font dialog's list of faces.
constexpr int kFaceList = 0x470;

TEST_F(ConfigTest, ConfirmedFontGoesIntoTheSettings) {
    // Lives outside the lambda and is captured by reference, because the face picked inside is
    // compared with the saved one after the sheet has closed.
    std::string chosen;
    RunSheet([&chosen](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        user.PostClick(IDC_SELECT_FONT);
        HWND dialog = user.WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        HWND faces = ::GetDlgItem(dialog, kFaceList);
        // Takes the first face that is neither Arial nor a vertical variant, which Windows marks
        // with a leading '@'. With Arial left out, a saved "Arial" cannot pass for the choice. The
        // installed fonts differ between machines, so no fixed name is used.
        for (const std::string& face : SheetDriver::ComboItems(faces))
            if (face != "Arial" && face[0] != '@') {
                chosen = face;
                break;
            }
        // Without a face there is nothing to select. Of the two messages that follow, the first
        // changes the selection and the second reports it to the dialog, because a selection made
        // by message sends no CBN_SELCHANGE of its own.
        ASSERT_FALSE(chosen.empty());
        ::SendMessageA(faces, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(chosen.c_str()));
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kFaceList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
        user.Answer(dialog, IDOK);
        user.Settle();
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    std::string face;
    EXPECT_TRUE(ReadSaverString("FaceName", &face));
    EXPECT_EQ(face, chosen);
}

TEST_F(ConfigTest, ChosenFontColorShowsInTheSwatchAndIsSaved) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TICKER_PAGE);
        user.PostClick(IDC_SELECT_FONT_COLOR);
        HWND dialog = user.WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        user.ChooseColorInDialog(dialog, RGB(250, 20, 120));
        user.Settle();
        HWND swatch = user.Control(IDC_FONT_COLOR_SWATCH);
        // The swatch is repainted some time after the dialog closes, so its inside is waited for
        // and not read once.
        EXPECT_TRUE(SheetDriver::WaitForFilledInside(swatch, RGB(250, 20, 120)));
        RECT frame = {};
        ::GetClientRect(swatch, &frame);
        // The capture covers the client area from its corner, so pixel 0,0 lies on the frame. A
        // fill that covered the whole control would give the chosen color here.
        EXPECT_NE(PixelCapture(swatch, frame).At(0, 0), RGB(250, 20, 120)) << "the frame stays visible";
        // Covered and uncovered: the page paints the swatch again.
        user.SelectPage(ABOUT_PAGE);
        user.SelectPage(TICKER_PAGE);
        // The handle from before the page change is used again: the page and its controls outlive
        // being hidden.
        EXPECT_TRUE(SheetDriver::WaitForFilledInside(swatch, RGB(250, 20, 120)));
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    // RGB keeps red in the lowest byte, so 250, 20, 120 is stored as 0x007814FA.
    EXPECT_EQ(SavedDword("FontColor"), static_cast<DWORD>(RGB(250, 20, 120)));
}

}  // namespace

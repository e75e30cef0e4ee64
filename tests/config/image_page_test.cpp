/*
 * Drives the image page of the settings sheet and checks how its controls follow one another and
 * what is saved. Each test selects the page first, since the sheet opens on another one, then acts
 * through the driver or through window messages and compares the slider, the text fields and the
 * saved values. The speed slider and its field serve two movements whose speeds are stored
 * separately, so several tests check that one speed changes while the other stays.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/registry_fixture.h"

namespace {

// Reads the thumb itself and not the speed field, because the two can differ: with 150 typed, the
// thumb stands at 100.
int SliderPosition(SheetDriver& user) {
    return static_cast<int>(::SendMessageA(user.Control(IDC_SPEED_SLIDER), TBM_GETPOS, 0, 0));
}

TEST_F(ConfigTest, OpeningTheImagePageEnablesApply) {
    RunSheet([](SheetDriver& user) {
        // Apply is still disabled here, so it is the first showing of the image page that enables
        // it, without any edit.
        EXPECT_FALSE(user.ApplyEnabled());
        user.SelectPage(IMAGE_PAGE);
        EXPECT_TRUE(user.ApplyEnabled());
    });
}

TEST_F(ConfigTest, MovementChoiceMovesTheSliderBetweenTheTwoSpeeds) {
    struct Step { int radio; int slider; bool speedEnabled; };
    // Defaults: Float at 100, Random Positions at 30.
    const Step steps[] = {{IDC_RANDOM_POSITIONS, 30, true}, {IDC_FLOAT, 100, true},
                          {IDC_RANDOM_POSITIONS, 30, true}, {IDC_CENTERED, 30, false}};
    RunSheet([&steps](SheetDriver& user) {
        user.SelectPage(IMAGE_PAGE);
        EXPECT_EQ(SliderPosition(user), 100);
        EXPECT_EQ(user.Text(IDC_SPEED), "100");
        for (const Step& step : steps) {
            user.Click(step.radio);
            EXPECT_EQ(SliderPosition(user), step.slider) << step.radio;
            EXPECT_EQ(user.Text(IDC_SPEED), std::to_string(step.slider)) << step.radio;
            for (int id : {IDC_SPEED_LABEL, IDC_SPEED_SLIDER, IDC_SPEED})
                EXPECT_EQ(user.IsEnabled(id), step.speedEnabled) << step.radio << " " << id;
        }
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    // The centred movement, clicked last, is saved as 2. Both speeds keep their defaults, since
    // choosing a movement must not alter either of them.
    EXPECT_EQ(SavedDword("Movement"), 2u);
    EXPECT_EQ(SavedDword("FloatSpeed"), 100u);
    EXPECT_EQ(SavedDword("RandomSpeed"), 30u);
}

TEST_F(ConfigTest, SliderMovesStoreTheSpeedOfTheChosenMovement) {
    // Movement 1 is the random positions, so the slider must change RandomSpeed and leave
    // FloatSpeed at 100.
    WriteSaverDword("Movement", 1);
    RunSheet([](SheetDriver& user) {
        user.SelectPage(IMAGE_PAGE);
        HWND slider = user.Control(IDC_SPEED_SLIDER);
        // Home moves the thumb to the low end of the range, as the user's key press does.
        ::SendMessageA(slider, WM_KEYDOWN, VK_HOME, 0);
        ::SendMessageA(slider, WM_KEYUP, VK_HOME, 0);
        EXPECT_EQ(SliderPosition(user), 0);
        EXPECT_EQ(user.Text(IDC_SPEED), "0");
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("RandomSpeed"), 0u);
    EXPECT_EQ(SavedDword("FloatSpeed"), 100u);
}

TEST_F(ConfigTest, TypedSpeedAboveTheRangeIsStoredAsTheMaximumAndReportedOnLeaving) {
    WriteSaverDword("Movement", 1);
    RunSheet([](SheetDriver& user) {
        user.SelectPage(IMAGE_PAGE);
        user.FocusControl(IDC_SPEED);
        user.SetText(IDC_SPEED, "150");
        // While typing, the thumb stops at the maximum and the text is left alone. The message
        // comes only when the focus moves on to another control.
        EXPECT_EQ(SliderPosition(user), 100);
        EXPECT_EQ(user.Text(IDC_SPEED), "150");
        ::PostMessageA(user.Page(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(user.Control(IDC_STRETCH)), TRUE);
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(message), "Please enter an integer between 0 and 100.");
        user.Answer(message, IDOK);
        user.Settle();
        EXPECT_EQ(user.Focus(), user.Control(IDC_SPEED));
        // A value within the range replaces the refused text, so OK can close the sheet.
        user.SetText(IDC_SPEED, "64");
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("RandomSpeed"), 64u);
}

TEST_F(ConfigTest, SizeRangesFollowTheScreen) {
    struct Case { int edit; int spin; const char* typed; const char* message; int upper; };
    // The upper limits are the width and height of the screen, so these numbers hold only on a
    // desktop of 1024 by 768.
    const Case cases[] = {
        {IDC_MAX_WIDTH, IDC_WIDTH_SPIN, "1100", "Please enter an integer between 0 and 1024.", 1024},
        {IDC_MAX_HEIGHT, IDC_HEIGHT_SPIN, "769", "Please enter an integer between 0 and 768.", 768},
    };
    RunSheet([&cases](SheetDriver& user) {
        user.SelectPage(IMAGE_PAGE);
        for (const Case& c : cases) {
            // Starting from -1 makes sure that the 0 checked below was filled in by the spin
            // button and was not there before.
            int lower = -1, upper = -1;
            ::SendMessageA(user.Control(c.spin), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                           reinterpret_cast<LPARAM>(&upper));
            EXPECT_EQ(lower, 0);
            EXPECT_EQ(upper, c.upper);
            // A change in the field reads the whole page back at once.
            user.SetTextWithoutWaiting(c.edit, c.typed);
            HWND message = user.WaitForDialog();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(SheetDriver::DialogText(message), c.message);
            user.Answer(message, IDOK);
            user.Settle();
            EXPECT_EQ(user.Focus(), user.Control(c.edit));
            // The limit itself is accepted. The field has to be corrected before the next case,
            // because a change in the other field reads this one again and would report it first.
            user.SetText(c.edit, std::to_string(c.upper));
        }
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("MaxWidth"), 1024u);
    EXPECT_EQ(SavedDword("MaxHeight"), 768u);
}

// The monitors setting starts checked; unchecking it and Apply stores 0, checking it
// again and OK stores 1.
TEST_F(ConfigTest, EveryMonitorBoxIsCheckedByDefaultAndSavedAsShown) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(IMAGE_PAGE);
        EXPECT_TRUE(user.IsChecked(IDC_EVERY_MONITOR));
        user.Click(IDC_EVERY_MONITOR);
        EXPECT_FALSE(user.IsChecked(IDC_EVERY_MONITOR));
        user.PressApply();
        // Read while the sheet is still open, so it must be Apply that stored the 0. The later 1
        // then proves that OK wrote the box again, which the default alone would not show.
        EXPECT_EQ(SavedDword("PicturesOnEveryMonitor"), 0u);
        user.Click(IDC_EVERY_MONITOR);
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("PicturesOnEveryMonitor"), 1u);
}

}  // namespace

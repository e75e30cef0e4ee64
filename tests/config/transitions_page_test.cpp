/*
 * Exercises the transitions page of the configuration sheet: the list of effects, the two boxes
 * that enable or disable it, and the code saved for the chosen effect. The tests run inside
 * RunSheet on a SheetDriver, with stored values written beforehand and saved values read
 * afterwards. SelectedEffect reads the list by text and ChooseEffect sets it by text, so the tests
 * do not depend on list positions. The parameterized test pairs an effect's name with its saved
 * code.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/registry_fixture.h"

namespace {

// Asks for the selected position first, then for the text at that position. An empty string stands
// for no selection, which the last test of the page relies on.
std::string SelectedEffect(SheetDriver& user) {
    HWND combo = user.Control(IDC_TRANSITION_EFFECT);
    const int selected = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    if (selected == CB_ERR) return "";
    // CB_GETLBTEXT takes no buffer size, so the buffer has to hold the longest entry. "Vertical
    // Stripes" needs 16 characters and the NUL.
    char text[64] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    return text;
}

// Picks an item the way the list reports a user's choice: selection, then the notification.
void ChooseEffect(SheetDriver& user, const char* name) {
    HWND combo = user.Control(IDC_TRANSITION_EFFECT);
    // The start index -1 searches the list from its top, and the exact search does not accept a
    // mere prefix, as "Vertical" would be.
    const LRESULT index = ::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(name));
    // ASSERT needs a function that returns void, and it ends this helper, not the test that called
    // it. The notification below goes to the page because CB_SETCURSEL does not send one by
    // itself.
    ASSERT_NE(index, CB_ERR) << name;
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(user.Page(), WM_COMMAND, MAKEWPARAM(IDC_TRANSITION_EFFECT, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
}

TEST_F(ConfigTest, TransitionsPageShowsTheSevenEffectsSorted) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TRANSITIONS_PAGE);
        EXPECT_EQ(SheetDriver::ComboItems(user.Control(IDC_TRANSITION_EFFECT)), (std::vector<std::string>{"Cave In", "Cave Out", "Horizontals", "Vertical Stripes",
                                                    "Verticals", "Wipe Across", "Wipe Down"}));
        // The defaults: enabled, automatic, code 3.
        EXPECT_TRUE(user.IsChecked(IDC_ENABLE_TRANSITIONS));
        EXPECT_TRUE(user.IsChecked(IDC_AUTO_TRANSITION));
        EXPECT_TRUE(user.IsEnabled(IDC_AUTO_TRANSITION));
        // The list is disabled while the choice is automatic, but it still shows the stored
        // effect: code 3 appears as "Horizontals".
        EXPECT_FALSE(user.IsEnabled(IDC_TRANSITION_EFFECT));
        EXPECT_FALSE(user.IsEnabled(IDC_TRANSITION_LABEL));
        EXPECT_EQ(SelectedEffect(user), "Horizontals");
    });
}

TEST_F(ConfigTest, EnablingRulesOfTheTransitionsPage) {
    // One click and what it should leave enabled. The steps form a sequence, since each starts
    // from the boxes as the step before left them. In the third, effects come back on while
    // automatic is still off, so the list is free again. In the fourth, automatic returns and the
    // list is disabled.
    struct Step { int box; bool autoEnabled; bool listEnabled; };
    const Step steps[] = {{IDC_AUTO_TRANSITION, true, true},      // automatic off: the list is free
                          {IDC_ENABLE_TRANSITIONS, false, false}, // effects off: nothing to choose
                          {IDC_ENABLE_TRANSITIONS, true, true}, {IDC_AUTO_TRANSITION, true, false}};
    RunSheet([&steps](SheetDriver& user) {
        user.SelectPage(TRANSITIONS_PAGE);
        for (const Step& step : steps) {
            user.Click(step.box);
            EXPECT_EQ(user.IsEnabled(IDC_AUTO_TRANSITION), step.autoEnabled) << step.box;
            EXPECT_EQ(user.IsEnabled(IDC_TRANSITION_EFFECT), step.listEnabled) << step.box;
            EXPECT_EQ(user.IsEnabled(IDC_TRANSITION_LABEL), step.listEnabled) << step.box;
        }
        // Leaves effects off with automatic still checked, the pair of values that the saved
        // settings are checked for below.
        user.Click(IDC_ENABLE_TRANSITIONS);
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("EnableTransitionEffect"), 0u);
    EXPECT_EQ(SavedDword("AutoTransitionEffect"), 1u) << "a disabled box keeps its value";
}

// The code is not the position in the sorted list: "Cave Out" stands at index 1 and is saved as 6,
// "Wipe Down" stands at index 6 and is saved as 1.
struct EffectCase {
    const char* name;
    DWORD code;
};

class EffectChoice : public ConfigTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectChoice, SelectionAloneIsSavedByOk) {
    // Turns automatic off before the sheet opens, so that the list is enabled without a click that
    // would mark the page and spoil the check on Apply.
    WriteSaverDword("AutoTransitionEffect", 0);
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TRANSITIONS_PAGE);
        // GetParam is static in GoogleTest, so the lambda can call it without capturing the test
        // object.
        ChooseEffect(user, GetParam().name);
        EXPECT_FALSE(user.ApplyEnabled()) << "choosing an effect does not mark the page";
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("CurrentTransitionEffect"), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Names, EffectChoice,
                         ::testing::Values(EffectCase{"Cave Out", 6}, EffectCase{"Wipe Down", 1},
                                           EffectCase{"Vertical Stripes", 7}),
                         [](const ::testing::TestParamInfo<EffectCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows no spaces in the names of parameterized tests, so
                             // "Cave Out" becomes "CaveOut".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

TEST_F(ConfigTest, StoredEffectWithoutDrawingStepsLeavesTheListUnselectedAndIsKept) {
    // The code 9 belongs to none of the seven listed effects. The page must cope with it on
    // opening and must not replace it on OK, even though the list has no selection to save.
    WriteSaverDword("CurrentTransitionEffect", 9);
    RunSheet([](SheetDriver& user) {
        user.SelectPage(TRANSITIONS_PAGE);
        EXPECT_EQ(SelectedEffect(user), "");
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("CurrentTransitionEffect"), 9u);
}

}  // namespace

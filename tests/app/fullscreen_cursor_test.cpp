/*
 * Runs the saver full screen and asks the system whether the pointer is hidden at start, after
 * picture changes and after a refused password check. Settings go into the registry before the
 * start, and the saver's "Current File" value there shows when the picture has changed. The
 * password check is played by a test module whose answer and call count the test sets and reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"

namespace {

// The pointer as the system shows it for the foreground window, which is the saver's:
// hidden when no cursor image is set or the display count is below zero.
bool PointerHidden() {
    CURSORINFO info = {};
    info.cbSize = sizeof(info);
    // A failed query counts as visible, so it fails the test instead of passing unnoticed.
    if (!::GetCursorInfo(&info)) return false;
    return info.hCursor == nullptr || (info.flags & CURSOR_SHOWING) == 0;
}

std::string CurrentFile() {
    std::string file;
    ReadSaverString("Current File", &file);
    return file;
}

using FullScreenCursorTest = SaverRunTest;

TEST_F(FullScreenCursorTest, ThePointerStaysHiddenAtStartAfterF9AndAfterATimedChange) {
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 1);
    SaverRunner runner("fullscreen-cursor", {});
    ASSERT_NE(StartSaver(runner), nullptr);
    EXPECT_TRUE(PointerHidden()) << "at start";

    std::string before = CurrentFile();
    SendKey(VK_F9);
    PumpMessagesFor(300);
    EXPECT_NE(CurrentFile(), before);
    EXPECT_TRUE(PointerHidden()) << "after F9";

    // Read again, because F9 has already moved the value on.
    before = CurrentFile();
    // Waits in steps of 100 ms, at most 40 of them, and stops as soon as the value changes.
    for (int i = 0; i < 40 && CurrentFile() == before; ++i) PumpMessagesFor(100);
    EXPECT_NE(CurrentFile(), before) << "a timed change within four seconds";
    PumpMessagesFor(200);
    EXPECT_TRUE(PointerHidden()) << "after a timed change";
    ASSERT_TRUE(runner.Process().IsRunning());
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

TEST_F(FullScreenCursorTest, ThePointerIsHiddenAgainAfterACancelledPasswordCheck) {
    SetScreenSaveUsePassword(true, 1);
    // With 0 the check refuses and the saver stays; the 1 set further down lets the last key end
    // it.
    SetTestModuleDword("Answer", 0);
    SaverRunner runner("fullscreen-cursor-win95", {true, true, false});
    ASSERT_NE(StartSaver(runner), nullptr);
    EXPECT_TRUE(PointerHidden()) << "at start";

    SendKey(VK_SPACE);
    // The check runs in the saver's process, so the test polls for its call for up to five
    // seconds.
    for (int i = 0; i < 50 && TestModuleDword("Calls") == 0; ++i) PumpMessagesFor(100);
    ASSERT_EQ(TestModuleDword("Calls"), 1u);
    EXPECT_EQ(TestModuleDword("PointerShownDuringCheck"), 1u) << "the password dialog needs the pointer";
    PumpMessagesFor(500);
    ASSERT_TRUE(runner.Process().IsRunning()) << "a cancelled check keeps the saver running";
    EXPECT_TRUE(PointerHidden()) << "after the cancelled check";

    SetTestModuleDword("Answer", 1);
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

}  // namespace

/*
 * Sends key presses to the full-screen saver and reads from the registry how often, and in what
 * state, it called the password module. Instructions the module needs from its first call are
 * written before the saver starts. "Answer" can still change during a run, because the module
 * reads it at the end of each call.
 */
#include <gtest/gtest.h>

#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"

namespace {

// The full-screen saver as it runs on Windows 95, beside a stand-in password module.
using Windows95PasswordTest = SaverRunTest;

TEST_F(Windows95PasswordTest, WithoutAPasswordInputClosesAtOnce) {
    // A missing setting and a setting of 0 must both mean that no password is asked.
    for (int present = 0; present < 2; ++present) {
        SetScreenSaveUsePassword(present == 1, 0);
        SaverRunner runner("win95-no-password", {true, true, false});
        ASSERT_NE(StartSaver(runner), nullptr);
        SendKey(VK_SPACE);
        EXPECT_TRUE(runner.WaitForExit(5000)) << "ScreenSaveUsePassword present: " << present;
        EXPECT_EQ(TestModuleDword("Calls"), 0u);
    }
}

TEST_F(Windows95PasswordTest, WrongPasswordKeepsRunningAndTheRightOneCloses) {
    SetScreenSaveUsePassword(true, 1);
    SetTestModuleDword("Answer", 0);
    SaverRunner runner("win95-password", {true, true, false});
    ASSERT_NE(StartSaver(runner), nullptr);

    SendKey(VK_SPACE);
    PumpMessagesFor(100);
    // A close request within 200 ms of the check is refused without asking again.
    SendKey(VK_SPACE);
    // Waits well past the 200 ms, so the key sent after the answer changes leads to a second
    // check.
    PumpMessagesFor(800);
    EXPECT_TRUE(runner.Process().IsRunning());
    EXPECT_EQ(TestModuleDword("Calls"), 1u);
    EXPECT_EQ(TestModuleDword("OwnerIsWindow"), 1u);
    EXPECT_EQ(TestModuleDword("RunningDuringCheck"), 1u);

    SetTestModuleDword("Answer", 1);
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
    EXPECT_EQ(TestModuleDword("Calls"), 2u);
    EXPECT_FALSE(SystemSaysSaverRunning());
}

TEST_F(Windows95PasswordTest, TimedChangesPauseWhileTheDialogIsUp) {
    SetScreenSaveUsePassword(true, 1);
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 1);
    SetTestModuleDword("Answer", 1);
    // Keeps the dialog up long enough for a timed change to come due if changes were not held
    // back.
    SetTestModuleDword("DialogMs", 2500);
    SaverRunner runner("win95-dialog-pause", {true, true, false});
    ASSERT_NE(StartSaver(runner), nullptr);
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(10000));
    EXPECT_EQ(TestModuleDword("Calls"), 1u);
    // The module records an empty string when it cannot read the current file, and two empty
    // strings would compare equal below.
    EXPECT_FALSE(TestModuleString("FileAtStart").empty());
    EXPECT_EQ(TestModuleString("FileAtStart"), TestModuleString("FileAtEnd"));
}

}  // namespace

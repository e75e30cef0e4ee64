/*
 * Sends real mouse and key input to a running saver and checks which input ends it. SetUp starts
 * the saver from known settings with the pointer at a known place; each test then sends its input
 * and looks whether the process exits. Small moves and F9 must leave it running.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"

namespace {

// The full-screen saver under real input sent through the system's input queue.
class FullScreenInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings left from elsewhere would change the outcome, so the key is removed before and
        // after each test.
        DeleteSaverKey();
        // Two pictures that need not load: F9 still moves `Current File` on.
        WriteSaverString("Files", "C:\\nowhere\\one.pix|C:\\nowhere\\two.pix|");
        // With timed changes off, a new "Current File" in the F9 test can only come from the key.
        WriteSaverDword("Change", 0);
        WriteSaverDword("EnableTransitionEffect", 0);
        SendMouseMoveTo(500, 400);
        ASSERT_TRUE(runner.Start("/s"));
        window = runner.WaitForFullScreenWindow(10000);
        ASSERT_NE(window, nullptr);
        // Let the window settle: it records the pointer's position on its first move.
        PumpMessagesFor(700);
    }
    void TearDown() override { DeleteSaverKey(); }

    bool StillRunningAfter(DWORD milliseconds) {
        PumpMessagesFor(milliseconds);
        return runner.Process().IsRunning();
    }

    // GoogleTest builds a new fixture for each test, so each has its own runner.
    SaverRunner runner{"fullscreen-input", {}};
    HWND window = nullptr;
};

TEST_F(FullScreenInputTest, OnePixelMovesKeepItAndTwoPixelsInTotalEndIt) {
    // From the recorded (500, 400) this is one pixel. The next move, to (501, 401), is 1 + 1 = 2
    // from there, though only one from the position before it.
    SendMouseMoveTo(501, 400);
    EXPECT_TRUE(StillRunningAfter(500));
    SendMouseMoveTo(501, 401);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

TEST_F(FullScreenInputTest, F9ShowsTheNextPictureAndKeepsRunning) {
    std::string before, after;
    ASSERT_TRUE(ReadSaverString("Current File", &before));
    SendKey(VK_F9);
    EXPECT_TRUE(StillRunningAfter(800));
    ASSERT_TRUE(ReadSaverString("Current File", &after));
    EXPECT_NE(before, after);
}

TEST_F(FullScreenInputTest, AnyOtherKeyEndsIt) {
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

TEST_F(FullScreenInputTest, AMouseButtonEndsIt) {
    SendLeftClick();
    EXPECT_TRUE(runner.WaitForExit(5000));
}

// With Alt held, a key arrives as WM_SYSKEYDOWN instead of WM_KEYDOWN, so this takes another way
// in than a plain key.
TEST_F(FullScreenInputTest, AnAltCombinationEndsIt) {
    SendKeyWithAlt('X');
    EXPECT_TRUE(runner.WaitForExit(5000));
}

TEST_F(FullScreenInputTest, SwitchingToAnotherApplicationEndsIt) {
    // The window belongs to the test's process, so bringing it to the front deactivates the
    // saver's application.
    HWND other = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "other application", WS_POPUP | WS_VISIBLE, 10, 10, 50,
                                   50, nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(other);
    EXPECT_TRUE(runner.WaitForExit(5000));
    ::DestroyWindow(other);
}

}  // namespace

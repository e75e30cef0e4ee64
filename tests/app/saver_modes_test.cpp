/*
 * Runs the saver as a separate process and inspects its windows and exit code from outside. Full
 * screen is checked for size, style and a second start; the preview is checked for filling its
 * parent, ending with it and coping with a parent it cannot use. The fixture deletes the saver's
 * settings before and after each test, so a run does not depend on what an earlier one stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"

namespace {

class SaverModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteSaverKey();
        ResetTestModules();
    }
    void TearDown() override { DeleteSaverKey(); }
};

// A parent window in the test process standing in for the Display control panel's preview.
class PreviewParent {
public:
    PreviewParent(int width, int height) {
        // WS_POPUP alone gives no border or caption, so the client area is exactly width x height
        // and the child's size can be compared with the same numbers.
        m_window = ::CreateWindowExA(0, "STATIC", "preview parent", WS_POPUP | WS_VISIBLE, 100, 100, width, height,
                                     nullptr, nullptr, nullptr, nullptr);
    }
    // Destroy() leaves m_window set, so the check keeps the window from being destroyed a second
    // time.
    ~PreviewParent() { if (::IsWindow(m_window)) ::DestroyWindow(m_window); }
    HWND Handle() const { return m_window; }
    void Destroy() { ::DestroyWindow(m_window); }

private:
    HWND m_window;
};

TEST_F(SaverModesTest, FullScreenCoversTheScreenOnTopAndASecondStartEndsAtOnce) {
    SaverRunner first("modes-first", {});
    ASSERT_TRUE(first.Start("/s"));
    HWND window = first.WaitForFullScreenWindow(10000);
    ASSERT_NE(window, nullptr);
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom, ::GetSystemMetrics(SM_CYSCREEN));
    const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_STYLE), exStyle = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);

    // The first saver is still up, so this start has to leave with exit code 0 and must not take
    // the first one down.
    SaverRunner second("modes-second", {});
    ASSERT_TRUE(second.Start("-S"));
    DWORD exitCode = 1;
    ASSERT_TRUE(second.WaitForExit(10000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(first.Process().IsRunning());
}

TEST_F(SaverModesTest, PreviewFillsTheParentAndEndsWithIt) {
    PreviewParent parent(152, 112);
    SaverRunner runner("modes-preview", {});
    ASSERT_TRUE(runner.Start("/p " + std::to_string(reinterpret_cast<UINT_PTR>(parent.Handle()))));
    HWND child = nullptr;
    const DWORD start = ::GetTickCount();
    // Creating a child under a window of this thread sends messages to the parent, so the wait
    // must pump them or the saver could block. The unsigned difference stays right when the tick
    // count wraps.
    while (!child && ::GetTickCount() - start < 10000) {
        PumpMessagesFor(50);
        child = ::GetWindow(parent.Handle(), GW_CHILD);
    }
    ASSERT_NE(child, nullptr);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(child, &owner);
    EXPECT_EQ(owner, runner.Process().Id());
    RECT client = {};
    ::GetClientRect(child, &client);
    EXPECT_EQ(client.right, 152);
    EXPECT_EQ(client.bottom, 112);
    EXPECT_TRUE(::GetWindowLongPtrA(child, GWL_STYLE) & WS_CHILD);

    // Destroying a parent destroys its children too, so the saver loses its window here and has to
    // end by itself.
    parent.Destroy();
    DWORD exitCode = 1;
    EXPECT_TRUE(runner.WaitForExit(10000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(SaverModesTest, PreviewWithoutAUsableParentEndsCleanly) {
    // The first two give parent 0; the others parse as numbers but name no window to draw in.
    for (const char* arguments : {"/p", "/p abc", "/p 12345678", "/p -1"}) {
        SaverRunner runner("modes-bad-preview", {});
        ASSERT_TRUE(runner.Start(arguments));
        DWORD exitCode = 1;
        ASSERT_TRUE(runner.WaitForExit(10000, &exitCode)) << arguments;
        EXPECT_EQ(exitCode, 0u) << arguments;
    }
}

}  // namespace

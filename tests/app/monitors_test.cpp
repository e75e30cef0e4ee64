#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "saver/core/picture_geometry.h"
#include "tests/imagelib/reference_decoders.h"

#include "tests/support/saver_runner.h"
#include "tests/app/two_monitors.h"
#include "tests/support/pix_pictures.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/screen.h"

namespace {

constexpr COLORREF kBack = RGB(0, 64, 128);
constexpr COLORREF kBlue = RGB(0, 0, 220);     // blue.pix, 400 x 300
constexpr COLORREF kPurple = RGB(200, 0, 200);  // wide.pix, 2000 x 1000

bool Near(COLORREF actual, COLORREF expected) {
    const int tolerance = 40;
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

COLORREF ScreenPixel(int x, int y) { return PixelCapture(nullptr, RECT{x, y, x + 1, y + 1}).At(0, 0); }

// How many pixels of one screen row, from `left` to `right`, are near `colour`.
int NearOnRow(int y, int left, int right, COLORREF colour) {
    const PixelCapture row(nullptr, RECT{left, y, right, y + 1});
    int count = 0;
    for (int x = 0; x < row.Width(); ++x) count += Near(row.At(x, 0), colour) ? 1 : 0;
    return count;
}

RECT Centre(const RECT& r) {
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    return RECT{x, y, x + 1, y + 1};
}

// The full-screen run on two monitors. Pictures stand centred and do not change by time
// during a test; from an empty position the primary shows blue.pix (the second entry: the
// run steps on twice) and the second monitor is dealt the next, wide.pix.
class TwoMonitorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Wine at times keeps reporting one monitor of this display, whatever xrandr does;
        // nothing here can then be tested.
        if (!PlaceSecondMonitor(SecondMonitor::RightOf))
            GTEST_SKIP() << "Wine does not report the test display's second monitor";
        DeleteSaverKey();
        ResetTestModules();
        WriteSaverString("Files", TestPicture("wide.pix") + "|" + TestPicture("blue.pix") + "|");
        WriteSaverDword("EnableTransitionEffect", 0);
        WriteSaverDword("ShowTicker", 0);
        WriteSaverDword("Movement", 2);
        WriteSaverDword("BackColor", kBack);
    }
    void TearDown() override {
        SetScreenSaveUsePassword(false, 0);
        DeleteSaverKey();
        ResetTestModules();
        PlaceSecondMonitor(SecondMonitor::RightOf);
    }

    // Starts the saver with the pointer at (x, y) and lets it settle.
    HWND Start(SaverRunner& runner, int x = 300, int y = 300) {
        SendMouseMoveToVirtual(x, y);
        EXPECT_TRUE(runner.Start("/s"));
        HWND window = runner.WaitForFullScreenWindow(10000);
        PumpMessagesFor(1000);
        return window;
    }

    // Every visible top-level window of the run, in screen coordinates.
    static std::vector<RECT> VisibleWindows(SaverRunner& runner) {
        std::vector<RECT> rects;
        for (HWND window : WindowsOfProcess(runner.Process().Id())) {
            RECT rect = {};
            if (::IsWindowVisible(window) && ::GetWindowRect(window, &rect)) rects.push_back(rect);
        }
        return rects;
    }

    // Waits until the run shows `count` windows. Wine holds the run's thread for 2 s when it
    // closes a full-screen window on a display without a window manager (it waits for one
    // to answer), as the test display is: a removed monitor's window goes only after that.
    static bool WaitForWindows(SaverRunner& runner, size_t count) {
        struct Wanted {
            SaverRunner* runner;
            size_t count;
        } wanted = {&runner, count};
        return WaitUntil(
            5000,
            [](void* context) {
                const Wanted& w = *static_cast<Wanted*>(context);
                return VisibleWindows(*w.runner).size() == w.count;
            },
            &wanted);
    }

    static void ExpectBothMonitorsShowTheirPicture(SecondMonitor placement) {
        const RECT second = SecondMonitorRect(placement);
        EXPECT_TRUE(Near(ScreenPixel(512, 384), kBlue));
        const RECT middle = Centre(second);
        EXPECT_TRUE(Near(ScreenPixel(middle.left, middle.top), kPurple));
        // The maximum size (eight tenths of the primary) takes the same share of the
        // 800 x 600 monitor: 639 x 479, so the 2000 x 1000 picture is 639 wide.
        EXPECT_NEAR(NearOnRow(middle.top, second.left, second.right, kPurple), 639, 2);
        EXPECT_TRUE(Near(ScreenPixel(second.left + 5, second.top + 5), kBack));
    }
};

TEST_F(TwoMonitorRunTest, EachMonitorShowsItsOwnPictureRightOrLeftOfThePrimary) {
    for (SecondMonitor placement : {SecondMonitor::RightOf, SecondMonitor::LeftOf}) {
        SCOPED_TRACE(placement == SecondMonitor::LeftOf ? "left of" : "right of");
        ASSERT_TRUE(PlaceSecondMonitor(placement));
        WriteSaverString("Current File", "");
        SaverRunner runner("two-monitors", {});
        ASSERT_NE(Start(runner), nullptr);
        ExpectBothMonitorsShowTheirPicture(placement);
        // The shared position moved on to the picture dealt last.
        std::string current;
        ASSERT_TRUE(ReadSaverString("Current File", &current));
        EXPECT_EQ(current, TestPicture("wide.pix"));
        SendKey(VK_SPACE);
        EXPECT_TRUE(runner.WaitForExit(5000));
    }
}

TEST_F(TwoMonitorRunTest, UncheckedSettingCoversTheSecondMonitorInTheBackgroundOnly) {
    WriteSaverDword("PicturesOnEveryMonitor", 0);
    SaverRunner runner("two-monitors-blank", {});
    ASSERT_NE(Start(runner), nullptr);
    const RECT second = SecondMonitorRect(SecondMonitor::RightOf);
    EXPECT_EQ(PixelCapture(nullptr, second).Count(kBack), 800 * 600);
    EXPECT_TRUE(Near(ScreenPixel(512, 384), kBlue));
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

// Input on the second monitor ends the run as it does on the primary, and every window
// goes with it.
TEST_F(TwoMonitorRunTest, PointerMoveOrClickOnTheSecondMonitorEndsTheRun) {
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "move");
        SaverRunner runner("two-monitors-input", {});
        ASSERT_NE(Start(runner, 1300, 300), nullptr);
        if (click) {
            SendLeftClick();
        } else {
            SendMouseMoveToVirtual(1302, 300);
            PumpMessagesFor(300);
            SendMouseMoveToVirtual(1340, 320);
        }
        EXPECT_TRUE(runner.WaitForExit(5000));
    }
}

TEST_F(TwoMonitorRunTest, Windows95PasswordIsAskedOnceAndARefusalKeepsBothCovered) {
    SetScreenSaveUsePassword(true, 1);
    SetTestModuleDword("Answer", 0);
    SaverRunner runner("two-monitors-password", {true, true, false});
    ASSERT_NE(Start(runner, 1300, 300), nullptr);
    SendLeftClick();
    PumpMessagesFor(1000);
    EXPECT_TRUE(runner.Process().IsRunning());
    EXPECT_EQ(TestModuleDword("Calls"), 1u);
    EXPECT_EQ(VisibleWindows(runner).size(), 2u);
    ExpectBothMonitorsShowTheirPicture(SecondMonitor::RightOf);

    SetTestModuleDword("Answer", 1);
    SendLeftClick();
    EXPECT_TRUE(runner.WaitForExit(5000));
    EXPECT_EQ(TestModuleDword("Calls"), 2u);
}

// A monitor taken away leaves no window over where it was; one added is covered within a
// second. (It is added on the right: under X a monitor added on the left moves the origin
// of the virtual screen, so the pointer seems to jump, and that ends the run.)
TEST_F(TwoMonitorRunTest, MonitorsRemovedOrAddedDuringTheRunAreFollowed) {
    SaverRunner runner("two-monitors-change", {});
    ASSERT_NE(Start(runner), nullptr);
    ASSERT_TRUE(PlaceSecondMonitor(SecondMonitor::Off));
    EXPECT_TRUE(WaitForWindows(runner, 1));
    ASSERT_TRUE(runner.Process().IsRunning());
    for (const RECT& rect : VisibleWindows(runner)) {
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= 1024 && rect.bottom <= 768)
            << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
    }

    ASSERT_TRUE(PlaceSecondMonitor(SecondMonitor::RightOf));
    EXPECT_TRUE(WaitForWindows(runner, 2));
    PumpMessagesFor(500);
    ASSERT_TRUE(runner.Process().IsRunning());
    const RECT middle = Centre(SecondMonitorRect(SecondMonitor::RightOf));
    const COLORREF shown = ScreenPixel(middle.left, middle.top);
    EXPECT_TRUE(Near(shown, kPurple) || Near(shown, kBlue));
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

// A photograph reaches every monitor in its own colours: the screen's pixels where each
// monitor shows it are those libjpeg decodes.
TEST_F(TwoMonitorRunTest, EveryMonitorShowsAPhotoInItsOwnColours) {
    WriteSaverString("Files", TestPicture("photo.pix") + "|");
    int width = 0, height = 0, components = 0;
    const Bytes decoded = DecodeJpegSamples(TestPictureJpeg("photo.pix"), &width, &height, &components);
    ASSERT_EQ(components, 3);
    SaverRunner runner("two-monitors-photo", {});
    ASSERT_NE(Start(runner), nullptr);
    for (const RECT& monitor : {RECT{0, 0, 1024, 768}, SecondMonitorRect(SecondMonitor::RightOf)}) {
        SCOPED_TRACE(monitor.left);
        const RECT client = {0, 0, monitor.right - monitor.left, monitor.bottom - monitor.top};
        const PicturePoint corner = CentredPosition(client, {width, height});
        const int left = monitor.left + corner.x, top = monitor.top + corner.y;
        size_t colours = 0;
        EXPECT_EQ(PixelCapture(nullptr, RECT{left, top, left + width, top + height}).Unlike(decoded, &colours), 0);
        EXPECT_GT(colours, 1000u) << "a photograph of thousands of colours, not 128";
    }
    SendKey(VK_SPACE);
    EXPECT_TRUE(runner.WaitForExit(5000));
}

// On one monitor the run is the single full-screen window it always was, and its primary
// looks the same pixel for pixel whether a second monitor is there or not.
TEST_F(TwoMonitorRunTest, OneMonitorRunIsUnchanged) {
    WriteSaverDword("Change", 0);
    WriteSaverDword("ShowTicker", 1);
    WriteSaverDword("UseMovement", 1);
    WriteSaverDword("ShowDate", 0);
    WriteSaverDword("ShowTime", 0);
    const RECT primary = {0, 0, 1024, 768};
    std::vector<COLORREF> looks[2];
    for (int monitors = 1; monitors <= 2; ++monitors) {
        ASSERT_TRUE(PlaceSecondMonitor(monitors == 1 ? SecondMonitor::Off : SecondMonitor::RightOf));
        WriteSaverString("Current File", TestPicture("blue.pix"));
        SaverRunner runner("one-monitor", {});
        ASSERT_NE(Start(runner), nullptr);
        EXPECT_EQ(VisibleWindows(runner).size(), static_cast<size_t>(monitors));
        const PixelCapture shown(nullptr, primary);
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) looks[monitors - 1].push_back(shown.At(x, y));
        }
        SendKey(VK_SPACE);
        EXPECT_TRUE(runner.WaitForExit(5000));
    }
    EXPECT_TRUE(looks[0] == looks[1]);
    EXPECT_TRUE(Near(looks[0][384 * 1024 + 512], kBlue));
}

}  // namespace

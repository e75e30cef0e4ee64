#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "saver/slideshow/show_wnd.h"
#include "tests/slideshow/show_window_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

const COLORREF kRed = RGB(220, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBlue = RGB(0, 0, 220);
const COLORREF kYellow = RGB(230, 230, 0);
const COLORREF kMagenta = RGB(200, 0, 200);

class ShowWindow : public ShowWindowTest {
protected:
    // Shows `files` (joined with "|") starting at `current`.
    void ShowList(const std::string& files, const std::string& current) {
        WriteSaverString("Files", files);
        WriteSaverString("Current File", current);
    }

    // Every pixel of the working area is the picture's colour inside its rectangle and the
    // background outside it.
    void ExpectOnlyPicture(const CShowWnd* window, COLORREF colour) {
        const PixelCapture pixels = Capture(window);
        const RECT picture = {window->m_x, window->m_y, window->m_x + window->m_drawWidth,
                              window->m_y + window->m_drawHeight};
        int wrong = 0;
        for (int y = window->m_rcClient.top; y < window->m_rcClient.bottom; ++y) {
            for (int x = window->m_rcClient.left; x < window->m_rcClient.right; ++x) {
                const POINT p = {x, y};
                const COLORREF actual = pixels.At(x, y);
                const bool inside = PtInRect(&picture, p);
                if (inside ? Near(actual, colour) : actual == kBack) continue;
                if (++wrong <= 5)
                    ADD_FAILURE() << (inside ? "picture" : "background") << " pixel " << x << "," << y << " is "
                                  << std::hex << actual;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // The status box is centred on the window's centre, its top on the centre line, and as
    // wide as `text` in the device context's default font.
    void ExpectStatusText(const CShowWnd* window, const std::string& text) {
        RECT client = {};
        ::GetClientRect(window->m_hWnd, &client);
        HDC dc = ::GetDC(window->m_hWnd);
        SIZE extent = {};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::ReleaseDC(window->m_hWnd, dc);

        const PixelCapture pixels = Capture(window);
        const int centreX = client.right / 2, centreY = client.bottom / 2;
        // The top row of the text cell is blank, so it shows the box's whole width.
        const RedSpan top = RedSpanOnRow(pixels, centreY);
        ASSERT_GE(top.first, 0) << "no red box at the centre";
        EXPECT_NEAR(top.last - top.first + 1, extent.cx, 1);
        EXPECT_NEAR((top.first + top.last + 1) / 2, centreX, 1);
        EXPECT_EQ(RedSpanOnRow(pixels, centreY - 1).first, -1) << "the box starts on the centre line";
        EXPECT_EQ(RedSpanOnRow(pixels, centreY + extent.cy).first, -1) << "the box is one line high";
    }
};

TEST_F(ShowWindow, PreviewShowsAMiniatureCentred) {
    ShowList(Picture("quad.pix") + "|", Picture("quad.pix"));
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->m_bPreview);
    EXPECT_EQ(window->m_drawWidth, 116);
    EXPECT_EQ(window->m_drawHeight, 87);
    EXPECT_EQ(window->m_x, 18);
    EXPECT_EQ(window->m_y, 13);

    const PixelCapture pixels = Capture(window);
    EXPECT_TRUE(Near(pixels.At(18 + 29, 13 + 21), kRed));
    EXPECT_TRUE(Near(pixels.At(18 + 87, 13 + 21), kGreen));
    EXPECT_TRUE(Near(pixels.At(18 + 29, 13 + 65), kBlue));
    EXPECT_TRUE(Near(pixels.At(18 + 87, 13 + 65), kYellow));
    EXPECT_EQ(pixels.At(16, 50), kBack);
    EXPECT_EQ(pixels.At(18 + 116 + 1, 50), kBack);
    EXPECT_EQ(pixels.At(76, 10), kBack);
    EXPECT_EQ(pixels.At(76, 13 + 87 + 1), kBack);
}

// The band lies at the bottom of the screen, below the small window.
TEST_F(ShowWindow, PreviewShowsNothingOfTheTicker) {
    WriteSaverDword("ShowTicker", 1);
    ShowList(Picture("blue.pix") + "|", Picture("blue.pix"));
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    const PixelCapture pixels = Capture(window);
    for (int y : {0, 60, 100, 111})
        for (int x : {0, 5, 150}) EXPECT_EQ(pixels.At(x, y), kBack) << x << "," << y;
}

TEST_F(ShowWindow, ScreenSizedWindowShowsThePictureCentred) {
    ShowList(Picture("quad.pix") + "|", Picture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->m_bPreview);
    EXPECT_EQ(window->m_drawWidth, 800);
    EXPECT_EQ(window->m_drawHeight, 600);
    EXPECT_EQ(window->m_x, 112);
    EXPECT_EQ(window->m_y, 84);
    const PixelCapture pixels = Capture(window);
    EXPECT_TRUE(Near(pixels.At(112 + 200, 84 + 150), kRed));
    EXPECT_TRUE(Near(pixels.At(112 + 600, 84 + 150), kGreen));
    EXPECT_TRUE(Near(pixels.At(112 + 200, 84 + 450), kBlue));
    EXPECT_TRUE(Near(pixels.At(112 + 600, 84 + 450), kYellow));
    EXPECT_EQ(pixels.At(111, 300), kBack);
    EXPECT_EQ(pixels.At(912, 300), kBack);
    EXPECT_EQ(pixels.At(500, 83), kBack);
    EXPECT_EQ(pixels.At(500, 684), kBack);
}

TEST_F(ShowWindow, LargePictureIsDrawnAtTheMaximumSize) {
    WriteSaverDword("MaxWidth", 819);
    WriteSaverDword("MaxHeight", 614);
    ShowList(Picture("wide.pix") + "|", Picture("wide.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_imageWidth, 2000);
    EXPECT_EQ(window->m_imageHeight, 1000);
    EXPECT_EQ(window->m_drawWidth, 819);
    EXPECT_EQ(window->m_drawHeight, 409);
    ExpectOnlyPicture(window, kMagenta);
}

TEST_F(ShowWindow, MissingFileShowsTheLoadFailure) {
    const std::string missing = Picture("missing.pix");
    ShowList(missing + "|", missing);
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_loadState, 2);
    EXPECT_FALSE(window->m_bPictureShown);
    ExpectStatusText(window, "Unable to load file: " + missing);
}

TEST_F(ShowWindow, PreviewShowsTheLoadFailure) {
    const std::string missing = Picture("missing.pix");
    ShowList(missing + "|", missing);
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    const PixelCapture pixels = Capture(window);
    const RedSpan top = RedSpanOnRow(pixels, 56);
    EXPECT_EQ(top.first, 0) << "the text is wider than the preview";
    EXPECT_EQ(top.last, 151);
    EXPECT_EQ(RedSpanOnRow(pixels, 55).first, -1);
}

TEST_F(ShowWindow, EmptyListShowsThatNoImageWasSelected) {
    ShowList("", "");
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    ExpectStatusText(window, "No Image was selected.  Run SETUP to select an image.");
}

TEST_F(ShowWindow, AFileThatIsNotAPictureFailsToLoad) {
    const std::string dir = ScratchDir("show_bad_files");
    const std::string garbage = dir + "\\garbage.pix";
    WriteFile(garbage, std::string(21, '\0') + "this is no JPEG stream at all");
    for (const std::string& path : {garbage, Picture("quad.pix") + ".jpg", dir + "\\noextension"}) {
        ShowList(path + "|", path);
        CShowWnd* window = CreatePreview();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_loadState, 2) << path;
        EXPECT_EQ(window->m_pImage, nullptr) << path;
        ::DestroyWindow(m_parent);
        m_parent = nullptr;
        m_window = nullptr;
        Run(50);
    }
}

TEST_F(ShowWindow, FailedChangeLeavesThePreviousPictureUnderTheText) {
    const std::string missing = Picture("missing.pix");
    ShowList(Picture("quad.pix") + "|" + missing + "|", Picture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->NextPicture());
    EXPECT_EQ(app.m_settings.CurrentFile, missing.c_str());
    EXPECT_EQ(window->m_loadState, 2);
    Run(100);
    const PixelCapture pixels = Capture(window);
    EXPECT_TRUE(Near(pixels.At(112 + 100, 84 + 100), kRed));
    EXPECT_TRUE(Near(pixels.At(112 + 700, 84 + 500), kYellow));
    EXPECT_GE(RedSpanOnRow(pixels, 384 + 4).first, 0);
}

TEST_F(ShowWindow, CurrentFileFollowsEachTimedChange) {
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 1);
    ShowList(Picture("quad.pix") + "|" + Picture("blue.pix") + "|", "");
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    // An empty position steps twice at the start: the second picture comes first.
    EXPECT_EQ(RegistryCurrentFile(), Picture("blue.pix"));
    EXPECT_EQ(window->m_changeInterval, 1000);
    EXPECT_NE(window->m_changeTimer, 0u);
    ExpectOnlyPicture(window, kBlue);

    for (const char* next : {"quad.pix", "blue.pix"}) {
        const DWORD start = ::GetTickCount();
        while (RegistryCurrentFile() != Picture(next) && ::GetTickCount() - start < 4000) Run(50);
        EXPECT_EQ(RegistryCurrentFile(), Picture(next));
        EXPECT_EQ(app.m_settings.CurrentFile, Picture(next).c_str());
    }
    Run(100);
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindow, ChangeAtEachRunStepsOnceAndStartsNoTimer) {
    WriteSaverDword("Change", 2);
    WriteSaverDword("ChangeTime", 1);
    ShowList(Picture("quad.pix") + "|" + Picture("blue.pix") + "|", Picture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_changeTimer, 0u);
    EXPECT_EQ(window->m_changeInterval, 0);
    EXPECT_EQ(RegistryCurrentFile(), Picture("blue.pix"));
    Run(1800);
    EXPECT_EQ(RegistryCurrentFile(), Picture("blue.pix"));
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindow, NeverChangeKeepsThePictureOfTheList) {
    ShowList(Picture("quad.pix") + "|" + Picture("blue.pix") + "|", Picture("blue.pix"));
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(app.m_settings.CurrentFile, Picture("blue.pix").c_str());
}

TEST_F(ShowWindow, PreviewNeverChangesByTime) {
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 1);
    ShowList(Picture("quad.pix") + "|" + Picture("blue.pix") + "|", Picture("quad.pix"));
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RegistryCurrentFile(), Picture("blue.pix"));
    Run(2200);
    EXPECT_EQ(RegistryCurrentFile(), Picture("blue.pix"));
    EXPECT_EQ(app.m_settings.CurrentFile, Picture("blue.pix").c_str());
}

TEST_F(ShowWindow, NextTimerChangesAtOnceAndASinglePictureStays) {
    ShowList(Picture("quad.pix") + "|" + Picture("blue.pix") + "|", Picture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    window->PostMessage(WM_TIMER, TIMER_NEXT);
    Run(200);
    EXPECT_EQ(RegistryCurrentFile(), Picture("blue.pix"));
    ExpectOnlyPicture(window, kBlue);

    WriteSaverString("Files", Picture("blue.pix") + "|");
    app.m_settings.Files = (Picture("blue.pix") + "|").c_str();
    EXPECT_FALSE(window->NextPicture());
    ExpectOnlyPicture(window, kBlue);
}

class ShowWindowMoving : public ShowWindow {
protected:
    CShowWnd* ShowBlue(int movement, int speed) {
        WriteSaverDword("Movement", movement);
        WriteSaverDword(movement == 0 ? "FloatSpeed" : "RandomSpeed", speed);
        ShowList(Picture("blue.pix") + "|", Picture("blue.pix"));
        return CreateScreenSized();
    }
};

TEST_F(ShowWindowMoving, FloatGoesDownRightOnePixelPerStepWithoutTrail) {
    CShowWnd* window = ShowBlue(0, 0);  // a step every 3 s: the test makes the steps
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->m_x, 312);
    ASSERT_EQ(window->m_y, 234);
    for (int step = 1; step <= 5; ++step) {
        EXPECT_TRUE(window->MoveStep());
        EXPECT_EQ(window->m_x, 312 + step);
        EXPECT_EQ(window->m_y, 234 + step);
    }
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindowMoving, FloatBouncesOffTheClientEdges) {
    CShowWnd* window = ShowBlue(0, 0);
    ASSERT_NE(window, nullptr);
    const int right = window->m_rcClient.right - 400, bottom = window->m_rcClient.bottom - 300;
    window->m_prevX = window->m_x;
    window->m_prevY = window->m_y;
    window->m_x = right - 2;
    window->m_y = bottom - 2;
    window->RedrawMoved();
    const std::pair<int, int> expected[] = {{right - 1, bottom - 1}, {right, bottom}, {right - 1, bottom - 1},
                                            {right - 2, bottom - 2}};
    for (const auto& corner : expected) {
        window->MoveStep();
        EXPECT_EQ(window->m_x, corner.first);
        EXPECT_EQ(window->m_y, corner.second);
    }
    EXPECT_EQ(window->m_dx, -1);
    EXPECT_EQ(window->m_dy, -1);
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindowMoving, RandomPositionsStayInsideTheClient) {
    CShowWnd* window = ShowBlue(1, 100);
    ASSERT_NE(window, nullptr);
    std::set<std::pair<int, int>> corners;
    for (int sample = 0; sample < 40; ++sample) {
        Run(25);
        corners.insert({window->m_x, window->m_y});
        EXPECT_GE(window->m_x, window->m_rcClient.left);
        EXPECT_GE(window->m_y, window->m_rcClient.top);
        EXPECT_LE(window->m_x + window->m_drawWidth, window->m_rcClient.right);
        EXPECT_LE(window->m_y + window->m_drawHeight, window->m_rcClient.bottom);
    }
    EXPECT_GE(corners.size(), 5u);
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindow, MoveStepWithoutAPictureDoesNothing) {
    ShowList("", "");
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->MoveStep());
}

TEST_F(ShowWindow, CreationFailsWithoutAValidParent) {
    CShowWnd* window = new CShowWnd(FALSE);
    const RECT rect = {0, 0, 152, 112};
    EXPECT_FALSE(window->CreateShowWindow(0, WS_CHILD | WS_VISIBLE, rect, reinterpret_cast<HWND>(0x7FFF0), 0, nullptr));
    EXPECT_EQ(window->m_hWnd, nullptr);
    delete window;
}

}  // namespace

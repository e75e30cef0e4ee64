#include <gtest/gtest.h>

#include <vector>

#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/screen.h"
#include "tests/support/show_window_fixture.h"

namespace {

const COLORREF kPictureColour = RGB(0, 200, 0);
const COLORREF kBackColour = RGB(0, 0, 128);
const COLORREF kMarker = RGB(255, 0, 255);

// The picture's colour as it comes back from the JPEG stream and its palette: close to the
// colour written, not always equal to it.
bool IsPictureGreen(COLORREF c) {
    return GetRValue(c) < 24 && GetGValue(c) > 176 && GetGValue(c) < 224 && GetBValue(c) < 24;
}

// The slideshow window over the whole screen, showing one green picture without a ticker
// and with the effect code given, on a dark blue background.
class ShowWndTransitionTest : public ShowWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ShowOnePicture("show_wnd_transitions", 240, 160, kPictureColour));
        WriteSaverDword("ShowTicker", 0);
        WriteSaverDword("BackColor", kBackColour);
        WriteSaverDword("EnableTransitionEffect", 1);
        WriteSaverDword("AutoTransitionEffect", 0);
        WriteSaverDword("CurrentTransitionEffect", 1);
    }
    CShowWnd* OpenAndSample(const RECT& rect) {
        CShowWnd* show = Open(rect);
        if (show) {
            const RECT shown = PictureRect(*show);
            shownColour = PixelCapture(m_hShow, shown).At((shown.right - shown.left) / 2, (shown.bottom - shown.top) / 2);
        }
        return show;
    }

    RECT PictureRect(const CShowWnd& show) const {
        return RECT{Probe(show).m_x, Probe(show).m_y, Probe(show).m_x + Probe(show).m_drawWidth, Probe(show).m_y + Probe(show).m_drawHeight};
    }

    COLORREF shownColour = CLR_INVALID;  // the picture's centre after the first display
};

TEST_F(ShowWndTransitionTest, FirstDisplayRevealsThePictureOnTheBackground) {
    CShowWnd* show = OpenAndSample(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    ASSERT_FALSE(Probe(show).m_bPreview);
    const RECT shown = PictureRect(*show);
    EXPECT_TRUE(IsPictureGreen(shownColour)) << std::hex << shownColour;
    EXPECT_EQ(PixelCapture(m_hShow, shown).Count(shownColour), Probe(show).m_drawWidth * Probe(show).m_drawHeight);
    const PixelCapture screen(m_hShow, RECT{0, 0, 1024, 768});
    EXPECT_EQ(screen.At(3, 3), kBackColour);
    EXPECT_EQ(screen.At(1020, 764), kBackColour);
    EXPECT_FALSE(Probe(show).m_transitions.m_bInTransition);
}

// A close request met in a pause of "Wipe Down" ends the reveal after the current row; the
// erase that follows still leaves its whole area filled, and the window then closes.
TEST_F(ShowWndTransitionTest, CloseDuringWipeDownEndsTheRevealAndTheWindowCloses) {
    CShowWnd* show = OpenAndSample(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const RECT shown = PictureRect(*show);
    Paint(shown, kMarker);

    Probe(show).m_transitions.m_bAbort = FALSE;
    ::PostMessageA(m_hShow, WM_CLOSE, 0, 0);
    {
        CClientDC dc(m_hShow);
        Probe(show).m_stage.Reveal(&dc, 1);
    }
    EXPECT_TRUE(Probe(show).m_transitions.m_bAbort);
    EXPECT_FALSE(Probe(show).m_transitions.m_bInTransition);
    const PixelCapture revealed(m_hShow, shown);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(revealed.At(7, row), shownColour) << row;
    EXPECT_EQ(revealed.Count(kMarker), Probe(show).m_drawWidth * (Probe(show).m_drawHeight - 4));

    // With the abort still set the erase stops after its first step, and fills the area.
    Probe(show).m_prevX = shown.left;
    Probe(show).m_prevY = shown.top;
    Probe(show).m_prevWidth = Probe(show).m_drawWidth;
    Probe(show).m_prevHeight = Probe(show).m_drawHeight;
    Probe(show).m_stage.Erase(1, 0);
    const PixelCapture erased(m_hShow, shown);
    EXPECT_EQ(erased.Count(kBackColour), Probe(show).m_drawWidth * Probe(show).m_drawHeight);

    // Once an effect was aborted, reveals draw nothing until the next picture change.
    Paint(shown, kMarker);
    {
        CClientDC dc(m_hShow);
        Probe(show).m_stage.Reveal(&dc, 0);
    }
    EXPECT_EQ(PixelCapture(m_hShow, shown).Count(kMarker), Probe(show).m_drawWidth * Probe(show).m_drawHeight);

    ASSERT_TRUE(::IsWindow(m_hShow));
    PumpMessagesFor(100);
    EXPECT_FALSE(::IsWindow(m_hShow));
}

TEST_F(ShowWndTransitionTest, EraseDuringACloseRequestStillFillsItsArea) {
    CShowWnd* show = OpenAndSample(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const RECT area = {100, 80, 400, 300};
    Paint(area, kMarker);
    Probe(show).m_transitions.m_bAbort = FALSE;
    Probe(show).m_prevX = area.left;
    Probe(show).m_prevY = area.top;
    Probe(show).m_prevWidth = area.right - area.left;
    Probe(show).m_prevHeight = area.bottom - area.top;
    ::PostMessageA(m_hShow, WM_CLOSE, 0, 0);
    Probe(show).m_stage.Erase(7, 0);
    EXPECT_TRUE(Probe(show).m_transitions.m_bAbort);
    EXPECT_EQ(PixelCapture(m_hShow, area).Count(kBackColour), 300 * 220);
    PumpMessagesFor(100);
    EXPECT_FALSE(::IsWindow(m_hShow));
}

// The erase of the first display covers the whole window, or all but a bottom strip.
TEST_F(ShowWndTransitionTest, EraseAreaFollowsTheBand) {
    CShowWnd* show = OpenAndSample(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    Paint(RECT{0, 0, 1024, 768}, kMarker);
    Probe(show).m_stage.Erase(3, 30);
    EXPECT_EQ(PixelCapture(m_hShow, RECT{0, 0, 1024, 738}).Count(kBackColour), 1024 * 738);
    EXPECT_EQ(PixelCapture(m_hShow, RECT{0, 746, 1024, 768}).Count(kMarker), 1024 * 22);
    Probe(show).m_stage.Erase(2, 1);
    EXPECT_EQ(PixelCapture(m_hShow, RECT{0, 0, 1024, 768}).Count(kBackColour), 1024 * 768);
}

// In the preview every change is one copy and one fill: no pause, so a pending close
// request is not even looked at.
TEST_F(ShowWndTransitionTest, PreviewUsesOneCopyAndOneFill) {
    CShowWnd* show = OpenAndSample(RECT{0, 0, 320, 240});
    ASSERT_TRUE(show);
    ASSERT_TRUE(Probe(show).m_bPreview);
    const RECT shown = PictureRect(*show);
    const int pixels = Probe(show).m_drawWidth * Probe(show).m_drawHeight;
    ASSERT_GT(pixels, 0);
    Paint(shown, kMarker);

    ::PostMessageA(m_hShow, WM_CLOSE, 0, 0);
    {
        CClientDC dc(m_hShow);
        Probe(show).m_stage.Reveal(&dc, 5);
    }
    EXPECT_FALSE(Probe(show).m_transitions.m_bAbort);
    EXPECT_TRUE(IsPictureGreen(shownColour)) << std::hex << shownColour;
    EXPECT_EQ(PixelCapture(m_hShow, shown).Count(shownColour), pixels);

    Probe(show).m_prevX = shown.left;
    Probe(show).m_prevY = shown.top;
    Probe(show).m_prevWidth = Probe(show).m_drawWidth;
    Probe(show).m_prevHeight = Probe(show).m_drawHeight;
    Probe(show).m_stage.Erase(6, 0);
    EXPECT_FALSE(Probe(show).m_transitions.m_bAbort);
    EXPECT_EQ(PixelCapture(m_hShow, shown).Count(kBackColour), pixels);

    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, m_hShow, WM_CLOSE, WM_CLOSE, PM_NOREMOVE));
}

// A code read from the registry that has a name but no drawing steps still shows the picture.
TEST_F(ShowWndTransitionTest, CodesWithoutStepsStillShowThePicture) {
    WriteSaverDword("CurrentTransitionEffect", 11);
    CShowWnd* show = OpenAndSample(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    EXPECT_EQ(Probe(show).m_effect, 11);
    const RECT shown = PictureRect(*show);
    EXPECT_TRUE(IsPictureGreen(shownColour)) << std::hex << shownColour;
    EXPECT_EQ(PixelCapture(m_hShow, shown).Count(shownColour), Probe(show).m_drawWidth * Probe(show).m_drawHeight);
}

// With automatic variation every drawing of a picture moves the code on, 1 to 7 and round.
TEST_F(ShowWndTransitionTest, AutomaticVariationFromSix) {
    WriteSaverDword("AutoTransitionEffect", 1);
    CShowWnd* show = OpenAndSample(RECT{0, 0, 320, 240});
    ASSERT_TRUE(show);
    CClientDC dc(m_hShow);
    std::vector<int> used;
    Probe(show).m_effect = 6;
    for (int i = 0; i < 4; ++i) {
        used.push_back(Probe(show).m_effect);
        Probe(show).m_stage.Draw(&dc, TRUE);
    }
    EXPECT_EQ(used, (std::vector<int>{6, 7, 1, 2}));
    Probe(show).m_effect = 0;
    Probe(show).m_stage.Draw(&dc, TRUE);
    EXPECT_EQ(Probe(show).m_effect, 0);
}

TEST_F(ShowWndTransitionTest, RandomEffectIsOneToSeven) {
    CShowWnd* show = OpenAndSample(RECT{0, 0, 320, 240});
    ASSERT_TRUE(show);
    for (int i = 0; i < 200; ++i) {
        const int effect = Probe(show).ChooseRandomEffect();
        EXPECT_GE(effect, 1);
        EXPECT_LE(effect, 7);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/screen.h"
#include "tests/support/show_window_fixture.h"

namespace {

const COLORREF kBackColour = RGB(0, 0, 128);
const COLORREF kFontColour = RGB(255, 255, 0);
// The marker differs from the text, the background and the picture, so a pixel that still has it
// was not drawn over.
const COLORREF kMarker = RGB(255, 0, 255);

// The limits leave room around the picture's RGB(0, 200, 0), since JPEG coding and scaling may
// shift it a little.
bool IsGreenish(COLORREF c) {
    return GetGValue(c) > 150 && GetRValue(c) < 60 && GetBValue(c) < 60;
}

int CountMatching(const PixelCapture& pixels, bool (*test)(COLORREF)) {
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            count += test(pixels.At(x, y));
    return count;
}

// The full-screen slideshow with the ticker on: a tall green picture, yellow text on dark blue.
class ShowWndTickerTest : public ShowWindowTest {
protected:
    void SetUp() override {
        // At 900 rows the picture is taller than the 768-row window, so it has to be reduced to
        // fit above the band.
        ASSERT_TRUE(ShowOnePicture("show_wnd_ticker", 300, 900, RGB(0, 200, 0)));
        WriteSaverDword("ShowTicker", 1);
        WriteSaverDword("MaxWidth", 1024);
        WriteSaverDword("MaxHeight", 768);
        // This replaces the background colour that the base fixture's quiet settings wrote.
        WriteSaverDword("BackColor", kBackColour);
        WriteSaverDword("FontColor", kFontColour);
        WriteSaverDword("EnableTransitionEffect", 0);
    }
};

TEST_F(ShowWndTickerTest, ScrollingBandShowsTheTextBelowThePicture) {
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    // The rectangle is copied, so it keeps the values from this moment even if the window changes
    // its own.
    const RECT band = Probe(show).m_ticker.m_rcTickerBand;
    ASSERT_GT(Probe(show).m_ticker.m_tickerTextHeight, 0);
    EXPECT_EQ(band.left, 0);
    EXPECT_EQ(band.right, 1024);
    EXPECT_EQ(band.bottom, 768);
    EXPECT_EQ(band.top, 768 - Probe(show).m_ticker.m_tickerTextHeight);
    // The picture is as tall as the area above the band allows, and stops at the band.
    EXPECT_LE(Probe(show).m_y + Probe(show).m_drawHeight, band.top);
    // Up to 9 rows may be lost to fitting the picture; a greater gap means that the height was not
    // used.
    EXPECT_GT(Probe(show).m_drawHeight, band.top - 10);

    const PixelCapture first(m_hShow, band);
    EXPECT_GT(first.Count(kFontColour), 0);
    // Text covers less than half of the band, so the background must hold the majority of its
    // pixels.
    EXPECT_GT(first.Count(kBackColour), first.Width() * first.Height() / 2);
    EXPECT_EQ(CountMatching(first, IsGreenish), 0);
    const PixelCapture above(m_hShow, RECT{0, 0, 1024, band.top});
    EXPECT_EQ(above.Count(kFontColour), 0);
    EXPECT_GT(CountMatching(above, IsGreenish), 0);

    // The position is copied before messages are pumped; through the probe's reference it would
    // change along with the window.
    const int x = Probe(show).m_ticker.m_tickerX;
    PumpMessagesFor(400);
    EXPECT_NE(Probe(show).m_ticker.m_tickerX, x);
    const PixelCapture later(m_hShow, band);
    // Both captures cover the same rectangle, so any differing pixel shows that the picture of the
    // band changed, not just the stored position.
    int moved = 0;
    for (int py = 0; py < later.Height(); ++py)
        for (int px = 0; px < later.Width(); ++px)
            moved += later.At(px, py) != first.At(px, py);
    EXPECT_GT(moved, 0);
}

TEST_F(ShowWndTickerTest, StillTextStandsCentredAndIsRedrawnOnlyWhenNeeded) {
    WriteSaverDword("UseMovement", 1);
    WriteSaverDword("ShowTime", 0);
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const RECT band = Probe(show).m_ticker.m_rcTickerBand;
    const PixelCapture shown(m_hShow, band);
    int left = shown.Width();
    int right = -1;
    for (int py = 0; py < shown.Height(); ++py)
        for (int px = 0; px < shown.Width(); ++px)
            if (shown.At(px, py) == kFontColour) {
                left = std::min(left, px);
                right = std::max(right, px);
            }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2, 512, 2 * Probe(show).m_ticker.m_tickerCharWidth);

    // Unchanged text is not drawn again by a timed step; a forced step draws it.
    Paint(band, kMarker);
    Probe(show).TickerStep(FALSE);
    EXPECT_EQ(PixelCapture(m_hShow, band).Count(kMarker), shown.Width() * shown.Height());
    Probe(show).TickerStep(TRUE);
    const PixelCapture forced(m_hShow, band);
    EXPECT_GT(forced.Count(kFontColour), 0);
    EXPECT_GT(forced.Count(kMarker), 0);
}

// The text colour follows the settings record at every step; the cell background stays as
// it was when the band was set up.
TEST_F(ShowWndTickerTest, TextColourIsReadAtEveryStep) {
    WriteSaverDword("UseMovement", 1);
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const COLORREF cyan = RGB(0, 255, 255);
    app.Settings().FontColor = cyan;
    app.Settings().BackColor = RGB(128, 0, 0);
    Probe(show).TickerStep(TRUE);
    const PixelCapture band(m_hShow, Probe(show).m_ticker.m_rcTickerBand);
    EXPECT_GT(band.Count(cyan), 0);
    EXPECT_EQ(band.Count(kFontColour), 0);
    EXPECT_EQ(band.Count(RGB(128, 0, 0)), 0);
}

// A line of another length clears the band; the same length with other characters does not.
TEST_F(ShowWndTickerTest, ChangeOfWidthClearsTheBand) {
    WriteSaverDword("UseMovement", 1);
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const RECT band = Probe(show).m_ticker.m_rcTickerBand;
    const int bandPixels = (band.right - band.left) * (band.bottom - band.top);
    SaverSettings& s = app.Settings();
    s.ShowDate = s.ShowTime = s.ShowFileName = 0;
    s.ShowPersonalMessage = 1;
    s.PersonalMessage = "abc";
    Probe(show).ComposeTickerText();
    EXPECT_STREQ(Probe(show).m_ticker.m_tickerText, "abc ");
    EXPECT_EQ(Probe(show).m_ticker.m_tickerTextWidth, 4 * Probe(show).m_ticker.m_tickerCharWidth);

    Paint(band, kMarker);
    s.PersonalMessage = "abd";
    Probe(show).ComposeTickerText();
    EXPECT_STREQ(Probe(show).m_ticker.m_prevTickerText, "abc ");
    EXPECT_EQ(PixelCapture(m_hShow, band).Count(kMarker), bandPixels);

    s.PersonalMessage = "abcd";
    Probe(show).ComposeTickerText();
    EXPECT_EQ(Probe(show).m_ticker.m_prevTickerTextWidth, 4 * Probe(show).m_ticker.m_tickerCharWidth);
    EXPECT_EQ(PixelCapture(m_hShow, band).Count(kBackColour), bandPixels);
}

TEST_F(ShowWndTickerTest, WithoutTheTickerThePictureAreaKeepsTheFullHeight) {
    // This overrides the value from SetUp and has to come before Open.
    WriteSaverDword("ShowTicker", 0);
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    EXPECT_EQ(Probe(show).m_rcClient.bottom, 768);
    EXPECT_EQ(PixelCapture(m_hShow, RECT{0, 0, 1024, 768}).Count(kFontColour), 0);
}

// The rows of `band` in which something else than the text's background is drawn.
int RowsOfText(HWND window, const RECT& band) {
    const PixelCapture pixels(window, band);
    int first = pixels.Height(), last = -1;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            if (pixels.At(x, y) != kBackColour) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return last - first + 1;
}

int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// The ticker and the float step are given for 96 DPI: when the window's monitor goes to
// 192 DPI, the band, its text and the ticker's step grow twice as large, the float goes
// twice as fast, and the picture keeps out of the band; back at 96 DPI all is as it was.
TEST_F(ShowWndTickerTest, TickerAndFloatStepFollowTheMonitorsDpi) {
    WriteSaverDword("UseMovement", 1);
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const TickerBand& ticker = Probe(show).m_ticker;
    const int height96 = HeightOf(ticker.m_rcTickerBand);
    const int text96 = RowsOfText(m_hShow, ticker.m_rcTickerBand);
    ASSERT_GT(text96, 0);
    EXPECT_EQ(Probe(show).m_floatStepIn96ths, 96);
    EXPECT_EQ(ticker.m_scrollStep, 1);

    RECT suggested = {0, 0, 2048, 1536};
    ::SendMessageA(m_hShow, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    PumpMessagesFor(200);
    const RECT band = ticker.m_rcTickerBand;
    // A font twice as large rounds its cell on its own: within a pixel of twice.
    EXPECT_NEAR(HeightOf(band), 2 * height96, 1);
    EXPECT_EQ(band.bottom, 768);
    EXPECT_NEAR(RowsOfText(m_hShow, band), 2 * text96, 2);
    EXPECT_EQ(Probe(show).m_floatStepIn96ths, 4 * 96);  // at half the rate
    EXPECT_EQ(ticker.m_scrollStep, 2);
    EXPECT_EQ(Probe(show).m_rcClient.bottom, band.top);
    EXPECT_LE(Probe(show).m_y + Probe(show).m_drawHeight, band.top);
    EXPECT_GT(CountMatching(PixelCapture(m_hShow, RECT{0, 0, 1024, band.top}), IsGreenish), 0);
    EXPECT_EQ(CountMatching(PixelCapture(m_hShow, band), IsGreenish), 0);
    RECT window = {};
    ::GetWindowRect(m_hShow, &window);
    EXPECT_EQ(window.right - window.left, 1024) << "the window keeps covering its monitor";

    ::SendMessageA(m_hShow, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&window));
    PumpMessagesFor(200);
    EXPECT_EQ(HeightOf(ticker.m_rcTickerBand), height96);
    EXPECT_EQ(Probe(show).m_rcClient.bottom, 768 - height96);
    EXPECT_EQ(Probe(show).m_floatStepIn96ths, 96);
}

// A DPI change that comes in a transition's pause waits for the effect to end.
TEST_F(ShowWndTickerTest, DpiChangeInATransitionWaitsForItsEnd) {
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    const int height96 = HeightOf(Probe(show).m_ticker.m_rcTickerBand);
    Probe(show).m_transitions.m_bInTransition = TRUE;
    ::SendMessageA(m_hShow, WM_DPICHANGED, MAKEWPARAM(192, 192), 0);
    EXPECT_EQ(HeightOf(Probe(show).m_ticker.m_rcTickerBand), height96);
    PumpMessagesFor(100);
    EXPECT_EQ(HeightOf(Probe(show).m_ticker.m_rcTickerBand), height96);
    Probe(show).m_transitions.m_bInTransition = FALSE;
    PumpMessagesFor(200);
    EXPECT_NEAR(HeightOf(Probe(show).m_ticker.m_rcTickerBand), 2 * height96, 1);
}

TEST_F(ShowWndTickerTest, NothingOfTheTickerShowsInThePreview) {
    // ShowTicker is still 1 here; the small size alone makes the window a preview.
    CShowWnd* show = Open(RECT{0, 0, 320, 240});
    ASSERT_TRUE(show);
    ASSERT_TRUE(Probe(show).m_bPreview);
    // A top edge at 240 or below puts the band wholly outside the window's 240 rows.
    EXPECT_GE(Probe(show).m_ticker.m_rcTickerBand.top, 240);
    EXPECT_EQ(PixelCapture(m_hShow, RECT{0, 0, 320, 240}).Count(kFontColour), 0);
}

}  // namespace

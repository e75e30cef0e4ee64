// The ticker of a slideshow window on a screen of 192 DPI (200 %); run in the high-DPI
// prefix (tests/support/on-high-dpi).
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/window_dpi.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/show_window_fixture.h"

namespace {

const COLORREF kBackColour = RGB(0, 0, 128);

// The character height of the stored font as a 96-DPI screen makes it, which is the band's
// height there.
int HeightAt96Dpi(const LOGFONTA& stored) {
    CClientDC dc(nullptr);
    CFont font;
    font.CreateFontIndirect(&stored);
    ScopedSelectObject selected(dc, font.GetSafeHandle());
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight;
}

class ShowWndTickerHighDpiTest : public ShowWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ShowOnePicture("show_wnd_ticker_high_dpi", 300, 900, RGB(0, 200, 0)));
        WriteSaverDword("ShowTicker", 1);
        WriteSaverDword("MaxWidth", 1024);
        WriteSaverDword("MaxHeight", 768);
        WriteSaverDword("BackColor", kBackColour);
        WriteSaverDword("FontColor", RGB(255, 255, 0));
        WriteSaverDword("EnableTransitionEffect", 0);
    }
};

TEST_F(ShowWndTickerHighDpiTest, TickerIsTwiceAsHighAndTheStepsScaleWithTheDpi) {
    CShowWnd* show = Open(RECT{0, 0, 1024, 768});
    ASSERT_TRUE(show);
    ASSERT_EQ(WindowDpi(m_hShow), 192) << "this test runs in the 192-DPI prefix";
    const TickerBand& ticker = Probe(show).m_ticker;
    const RECT band = ticker.m_rcTickerBand;
    // A font twice as large rounds its cell on its own: within a pixel of twice.
    EXPECT_NEAR(band.bottom - band.top, 2 * HeightAt96Dpi(app.Settings().TickerFont), 1);
    EXPECT_EQ(band.bottom, 768);
    EXPECT_LE(Probe(show).m_rcClient.bottom, band.top);

    // The text fills the band as the font at 96 DPI fills a band half as high.
    const PixelCapture shown(m_hShow, band);
    int lowestTextRow = -1, highestTextRow = shown.Height();
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.At(x, y) != kBackColour) {
                highestTextRow = std::min(highestTextRow, y);
                lowestTextRow = std::max(lowestTextRow, y);
            }
    EXPECT_GT(lowestTextRow - highestTextRow, (band.bottom - band.top) / 2);

    const int x = ticker.m_tickerX;
    Probe(show).TickerStep(FALSE);
    EXPECT_EQ(ticker.m_tickerX, x - 2);
    // A floating picture moves four pixels at half the rate, twice as fast as at 96 DPI.
    EXPECT_EQ(Probe(show).m_floatStepIn96ths, 4 * 96);
}

}  // namespace

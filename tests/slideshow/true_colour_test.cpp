#include <gtest/gtest.h>

#include <set>
#include <string>

#include "saver/imagelib/image.h"
#include "tests/imagelib/reference_decoders.h"
#include "tests/support/show_window_fixture.h"

namespace {

// On the test display (24 bits a pixel, no palette) a photograph reaches the screen in its
// own colours: the pixels of the screen are those libjpeg decodes, wherever the picture
// has been moved and whatever effect revealed it.
class TrueColourScreen : public ShowWindowTest {
protected:
    void SetUp() override {
        WriteSaverString("Files", TestPicture("photo.pix") + "|");
        WriteSaverString("Current File", TestPicture("photo.pix"));
    }

    static std::string PhotoJpeg() {
        const std::string pix = TestPicture("photo.pix");
        return pix.substr(0, pix.size() - 4) + ".jpg";
    }

    // The window's picture as the screen shows it against `expected` (top row first,
    // red, green, blue): the pixels that differ, and the colours seen.
    static int WrongPixels(const CShowWnd* window, const Bytes& expected, size_t* colours) {
        const int x = Probe(window).m_x, y = Probe(window).m_y;
        const int w = Probe(window).m_drawWidth, h = Probe(window).m_drawHeight;
        const PixelCapture shown(window->m_hWnd, RECT{x, y, x + w, y + h});
        std::set<COLORREF> seen;
        int wrong = 0;
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                const BYTE* rgb = &expected[(static_cast<size_t>(row) * w + column) * 3];
                const COLORREF actual = shown.At(column, row);
                seen.insert(actual);
                if (actual != RGB(rgb[0], rgb[1], rgb[2]) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << column << "," << row << " is " << std::hex << actual;
            }
        *colours = seen.size();
        return wrong;
    }
};

TEST_F(TrueColourScreen, APhotoIsDrawnInItsOwnColoursThroughEffectsAndMoves) {
    int width = 0, height = 0, components = 0;
    const Bytes decoded = DecodeJpegSamples(PhotoJpeg(), &width, &height, &components);
    ASSERT_EQ(components, 3);
    const struct {
        const char* what;
        int effect;
        bool ticker;
        int moves;
    } cases[] = {{"no effect", 0, false, 0}, {"Cave In, ticker, three float steps", 5, true, 3},
                 {"Vertical Stripes", 7, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSaverDword("EnableTransitionEffect", c.effect ? 1 : 0);
        WriteSaverDword("CurrentTransitionEffect", static_cast<DWORD>(c.effect));
        WriteSaverDword("ShowTicker", c.ticker ? 1 : 0);
        WriteSaverDword("Movement", c.moves ? MOVEMENT_FLOAT : MOVEMENT_CENTERED);
        WriteSaverDword("FloatSpeed", 0);  // a step every 3 s: the test makes the steps
        CShowWnd* window = Open(RECT{0, 0, 1024, 768});
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Probe(window).m_bTrueColour);
        EXPECT_EQ(Probe(window).m_pImage->GetBitsPerPixel(), 24);
        EXPECT_EQ(Probe(window).m_pImage->GetPalette(), nullptr);
        ASSERT_EQ(Probe(window).m_drawWidth, width);
        ASSERT_EQ(Probe(window).m_drawHeight, height);
        for (int move = 0; move < c.moves; ++move) ASSERT_TRUE(Probe(window).MoveStep());
        size_t colours = 0;
        EXPECT_EQ(WrongPixels(window, decoded, &colours), 0);
        EXPECT_GT(colours, 1000u) << "a photograph of thousands of colours, not 128";
        CloseWindows();
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "saver/imagelib/image.h"
#include "saver/imagelib/picture_resize.h"
#include "tests/imagelib/reference_decoders.h"
#include "tests/support/show_window_fixture.h"

namespace {

// On the test display (24 bits a pixel, no palette) a photograph reaches the screen in its
// own colours: the pixels of the screen are those libjpeg decodes, wherever the picture
// has been moved, whatever effect revealed it, and at another size the picture resized
// once with the photographs' filter.
class TrueColourScreen : public ShowWindowTest {
protected:
    void SetUp() override {
        WriteSaverString("Files", TestPicture("photo.pix") + "|");
        WriteSaverString("Current File", TestPicture("photo.pix"));
    }

    // The window's picture as the screen shows it against `expected` (top row first,
    // red, green, blue): the pixels that differ, and the colours seen.
    static int WrongPixels(const CShowWnd* window, const Bytes& expected, size_t* colours) {
        const int x = Probe(window).m_x, y = Probe(window).m_y;
        const int w = Probe(window).m_drawWidth, h = Probe(window).m_drawHeight;
        return PixelCapture(window->m_hWnd, RECT{x, y, x + w, y + h}).Unlike(expected, colours);
    }

    // The photo read in 24 bits and resized to the window's drawn size, top row first.
    static Bytes ResizedPhoto(const CShowWnd* window) {
        CImage photo(TestPicture("photo.pix").c_str(), FORMAT_JPG, TRUE);
        const PictureSize size = {Probe(window).m_drawWidth, Probe(window).m_drawHeight};
        EXPECT_TRUE(ResizeTrueColourPicture(*photo.GetImpl(), size));
        Bytes rgb;
        for (int y = size.height - 1; y >= 0; --y)
            for (int x = 0; x < size.width; ++x) {
                BYTE r = 0, g = 0, b = 0;
                photo.GetPixelRGB(x, y, &r, &g, &b);
                rgb.insert(rgb.end(), {r, g, b});
            }
        return rgb;
    }
};

TEST_F(TrueColourScreen, APhotoIsDrawnInItsOwnColoursThroughEffectsAndMoves) {
    int width = 0, height = 0, components = 0;
    const Bytes decoded = DecodeJpegSamples(TestPictureJpeg("photo.pix"), &width, &height, &components);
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

// Smaller than its own size (a maximum size below it, the preview's miniature) or larger
// (Stretch), the picture on the screen is the photo resized with the filter, not with
// pixels dropped or doubled.
TEST_F(TrueColourScreen, AtAnotherSizeThePhotoIsResizedWithTheFilter) {
    const struct {
        const char* what;
        bool preview;
        DWORD maxWidth, maxHeight, stretch;
        int width, height;
    } cases[] = {{"shrunk to the maximum size", false, 200, 150, 0, 200, 150},
                 {"enlarged by Stretch", false, 800, 600, 1, 800, 600},
                 {"the preview's miniature", true, 819, 614, 0, 46, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSaverDword("MaxWidth", c.maxWidth);
        WriteSaverDword("MaxHeight", c.maxHeight);
        WriteSaverDword("Stretch", c.stretch);
        CShowWnd* window = c.preview ? CreatePreview() : CreateScreenSized();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(Probe(window).m_drawWidth, c.width);
        ASSERT_EQ(Probe(window).m_drawHeight, c.height);
        // Resized once: the picture held is already the drawn size.
        EXPECT_EQ(Probe(window).m_pImage->GetWidth(), c.width);
        EXPECT_EQ(Probe(window).m_imageWidth, 320);
        size_t colours = 0;
        EXPECT_EQ(WrongPixels(window, ResizedPhoto(window), &colours), 0);
        CloseWindows();
    }
}

}  // namespace

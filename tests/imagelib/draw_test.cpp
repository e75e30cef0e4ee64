/*
 * Draws small pictures of known colours with Draw and StretchDraw and reads the target back pixel
 * by pixel. Picture rows count from the bottom and target rows from the top, so the shared palette
 * picture is filled upside down and its expected colour is (x + row) % 4 in target order. Tests
 * that use that picture select its palette into the device context before drawing, because its
 * pixels are palette indices. The targets are memory surfaces, except in the last test, which
 * draws into a real window and captures it.
 */
#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "saver/imagelib/gif_rows.h"
#include "saver/imagelib/image.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"

namespace {

// The four differ clearly, so a picture that is shifted by one pixel or turned over gives wrong
// colours.
const COLORREF kColours[4] = {RGB(200, 10, 10), RGB(10, 200, 10), RGB(10, 10, 200), RGB(250, 250, 0)};

// A 4x3 palette picture: pixel (x, y) of the picture's top-down view has colour (x + y) % 4.
void MakePalettePicture(CImage& image) {
    image.Create(4, 3, 8, -1);
    BYTE reds[4], greens[4], blues[4];
    for (int i = 0; i < 4; ++i) {
        reds[i] = GetRValue(kColours[i]);
        greens[i] = GetGValue(kColours[i]);
        blues[i] = GetBValue(kColours[i]);
    }
    image.SetPalette(4, reds, greens, blues);
    // Row 0 of the view is stored at y 2, the highest picture row. View pixel (1, 0) thus gets
    // index 1 at (1, 2).
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) image.SetPixelIndex(x, 2 - row, (x + row) % 4);
}

TEST(PictureDraw, DrawPlacesThePictureUpright) {
    CImage image("", FORMAT_BMP);
    MakePalettePicture(image);
    PixelSurface canvas(16, 16, RGB(0, 0, 0));
    CDC dc(canvas.Dc());
    // Must be in place before the draw. Being declared after the canvas, it is also destroyed
    // first, while the canvas still exists.
    ScopedSelectPalette palette(canvas.Dc(), *image.GetPalette(), FALSE);
    ASSERT_TRUE(image.Draw(&dc, 5, 6));
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(5 + x, 6 + row), kColours[(x + row) % 4]) << x << "," << row;
    // The picture covers columns 5 to 8 and rows 6 to 8; these two points lie just left of it and
    // just below it.
    EXPECT_EQ(canvas.At(4, 6), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(5, 9), RGB(0, 0, 0));
}

TEST(PictureDraw, StretchDrawDefaultsAndScaling) {
    CImage image("", FORMAT_BMP);
    MakePalettePicture(image);
    PixelSurface canvas(32, 32, RGB(0, 0, 0));
    CDC dc(canvas.Dc());
    ScopedSelectPalette palette(canvas.Dc(), *image.GetPalette(), FALSE);
    // A size of -1 stands for the picture's own size, so 4 x 3 pixels are drawn and column 4 stays
    // black.
    ASSERT_TRUE(image.StretchDraw(&dc, 0, 0, -1, -1, 0, 0, -1, -1));
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(x, row), kColours[(x + row) % 4]);
    EXPECT_EQ(canvas.At(4, 0), RGB(0, 0, 0));

    // At double size each picture pixel becomes a 2 x 2 block: target offset (3, 2) comes from
    // picture pixel (1, 1), which has colour 2.
    ASSERT_TRUE(image.StretchDraw(&dc, 10, 10, 8, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas.At(10 + x, 10 + y), kColours[(x / 2 + y / 2) % 4]) << x << "," << y;
}

// As the GIF reader makes it: the transparent entry black and the rest of 256 entries white.
TEST(PictureDraw, TransparentIndexLeavesTheTargetAndThePixels) {
    CImage image("", FORMAT_GIF);
    MakePalettePicture(image);
    BYTE table[12], reds[256], greens[256], blues[256];
    for (int i = 0; i < 4; ++i) {
        table[3 * i] = GetRValue(kColours[i]);
        table[3 * i + 1] = GetGValue(kColours[i]);
        table[3 * i + 2] = GetBValue(kColours[i]);
    }
    // The inner call fills the three arrays and returns the entry count. The arrays are passed as
    // pointers, so the order in which the arguments are evaluated does not matter.
    image.SetPalette(BuildGifPalette(table, 4, 2, reds, greens, blues), reds, greens, blues);
    image.GetImpl()->transparentIndex = 2;
    // A copy of the stored rows, padding included, to show afterwards that drawing with
    // transparency did not change them.
    Bytes before(image.GetBits(), image.GetBits() + image.GetRowBytes() * 3);
    // Differs from all four picture colours and from the black and white of the palette, so a
    // pixel left alone cannot be confused with a drawn one.
    const COLORREF backdrop = RGB(0, 128, 64);
    PixelSurface canvas(8, 8, backdrop);
    CDC dc(canvas.Dc());
    ScopedSelectPalette palette(canvas.Dc(), *image.GetPalette(), FALSE);
    ASSERT_TRUE(image.StretchDraw(&dc, 1, 1));
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) {
            const int index = (x + row) % 4;
            EXPECT_EQ(canvas.At(1 + x, 1 + row), index == 2 ? backdrop : kColours[index]) << x << "," << row;
        }
    EXPECT_EQ(Bytes(image.GetBits(), image.GetBits() + image.GetRowBytes() * 3), before);
}

TEST(PictureDraw, PicturesWithoutPaletteDrawTheirColours) {
    CImage colour("", FORMAT_BMP);
    colour.Create(2, 1, 24, -1);
    // The second pixel is neither set nor checked.
    colour.SetPixelRGB(0, 0, 12, 34, 56);
    CImage indexed("", FORMAT_BMP);
    indexed.Create(2, 1, 8, -1);
    indexed.SetPixelIndex(1, 0, 12);  // the standard blue of the blank colour table
    PixelSurface canvas(4, 4, RGB(0, 0, 0));
    CDC dc(canvas.Dc());
    ASSERT_TRUE(colour.StretchDraw(&dc, 0, 0));
    // Drawn at row 2, clear of the first picture, so both can be checked on one canvas.
    ASSERT_TRUE(indexed.StretchDraw(&dc, 0, 2));
    EXPECT_EQ(canvas.At(0, 0), RGB(12, 34, 56));
    EXPECT_EQ(canvas.At(1, 2), RGB(0, 0, 255));
}

TEST(PictureDraw, EmptyPicturesAndEmptyDeviceContexts) {
    CImage empty("Z:\\nowhere\\missing.pix", FORMAT_JPG);
    PixelSurface canvas(4, 4, RGB(0, 0, 0));
    CDC dc(canvas.Dc());
    EXPECT_FALSE(empty.Draw(&dc, 0, 0));
    EXPECT_FALSE(empty.StretchDraw(&dc, 0, 0));
    CImage image("", FORMAT_BMP);
    image.Create(2, 2, 24, -1);
    CDC none;
    // A picture without a target counts as success; false is the answer of a picture that holds
    // nothing.
    EXPECT_TRUE(image.Draw(&none, 0, 0));
    EXPECT_TRUE(image.StretchDraw(nullptr, 0, 0));
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// The slideshow's way: a palette picture stretched into a window on the display.
TEST(PictureDraw, StretchDrawIntoAWindow) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PixDrawTestWindow";
    ::RegisterClassA(&windowClass);
    // Without a border the client area starts at the window's corner, and being topmost keeps
    // ordinary windows from covering the pixels to be captured.
    HWND window = ::CreateWindowExA(WS_EX_TOPMOST, "PixDrawTestWindow", "", WS_POPUP | WS_VISIBLE, 100, 100, 80, 60,
                                    nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    // Lets the window appear before the draw, since its procedure would not repaint a picture that
    // got lost.
    PumpMessagesFor(200);
    CImage image("", FORMAT_BMP);
    MakePalettePicture(image);
    {
        // The inner block gives back the palette and the device context before the screen is
        // captured.
        CClientDC dc(window);
        ScopedSelectPalette palette(dc, *image.GetPalette(), FALSE);
        ASSERT_TRUE(image.StretchDraw(&dc, 0, 0, 40, 30));
    }
    const RECT area = {0, 0, 40, 30};
    PixelCapture capture(window, area);
    // Each picture pixel fills a 10 x 10 block. Sampling its centre, as at (15, 5) for pixel (1,
    // 0), stays clear of the block edges.
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(capture.At(x * 10 + 5, row * 10 + 5), kColours[(x + row) % 4]);
    ::DestroyWindow(window);
}

}  // namespace

#include <gtest/gtest.h>

#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/picture_resize.h"

namespace {

COLORREF ColourAt(const CImageImpl& picture, int x, int y) {
    BYTE r = 0, g = 0, b = 0;
    picture.GetPixelRGB(x, y, &r, &g, &b);
    return RGB(r, g, b);
}

// Top half red, bottom half blue; memory row 0 is the bottom row.
void PaintHalves(CImageImpl& picture) {
    for (int y = 0; y < picture.imageHeight; ++y)
        for (int x = 0; x < picture.imageWidth; ++x) {
            const bool top = y >= picture.imageHeight / 2;
            picture.SetPixelRGB(x, y, top ? 255 : 0, 0, top ? 0 : 255);
        }
}

TEST(PictureResize, ShrinksAndEnlargesKeepingTheTopAtTheTop) {
    for (const PictureSize size : {PictureSize{17, 13}, PictureSize{90, 70}}) {
        SCOPED_TRACE(size.width);
        CImageImpl picture;
        ASSERT_GT(picture.Create(40, 30, 24, -1), 0);
        PaintHalves(picture);
        ASSERT_TRUE(ResizeTrueColourPicture(picture, size));
        EXPECT_EQ(picture.imageWidth, size.width);
        EXPECT_EQ(picture.imageHeight, size.height);
        EXPECT_EQ(picture.bitsPerPixel, 24);
        EXPECT_EQ(ColourAt(picture, size.width / 2, size.height - 1), RGB(255, 0, 0));
        EXPECT_EQ(ColourAt(picture, size.width / 2, 0), RGB(0, 0, 255));
        // Across the edge the filter blends the two colours instead of picking one.
        const COLORREF edge = ColourAt(picture, size.width / 2, size.height / 2);
        EXPECT_GT(GetRValue(edge), 20);
        EXPECT_GT(GetBValue(edge), 20);
    }
}

TEST(PictureResize, APictureOfPaletteIndicesIsLeftAsItIs) {
    CImageImpl picture;
    ASSERT_GT(picture.Create(40, 30, 8, -1), 0);
    EXPECT_FALSE(ResizeTrueColourPicture(picture, {20, 15}));
    EXPECT_EQ(picture.imageWidth, 40);
    EXPECT_EQ(picture.bitsPerPixel, 8);
}

}  // namespace

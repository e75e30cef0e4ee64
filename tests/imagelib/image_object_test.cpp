#include <gtest/gtest.h>

#include "saver/imagelib/image.h"
#include "saver/imagelib/image_format.h"

namespace {

// The text after the last dot must match a key in full, in either case, so jpeg, bm and bmpx all
// fail. The brace sorts after the letters in ASCII, which sends the search beyond keys that start
// with a letter.
TEST(ImageFormat, ExtensionLookup) {
    const struct {
        const char* path;
        int format;
    } cases[] = {
        {"a.jpg", FORMAT_JPG},  {"A.JPG", FORMAT_JPG},        {"x.Jpg", FORMAT_JPG},  {"b.gif", FORMAT_GIF},
        {"c.png", FORMAT_PNG},  {"d.bmp", FORMAT_BMP},        {"e.xpm", FORMAT_XPM},  {"f.jpeg", FORMAT_BY_EXTENSION},
        {"g.pix", FORMAT_BY_EXTENSION}, {"nodot", FORMAT_BY_EXTENSION}, {"ends.", FORMAT_BY_EXTENSION},
        {"C:\\pics.old\\photo", FORMAT_BY_EXTENSION}, {"C:\\pics.bmp\\photo.PnG", FORMAT_PNG},
        {"", FORMAT_BY_EXTENSION}, {"a.bm", FORMAT_BY_EXTENSION}, {"a.bmpx", FORMAT_BY_EXTENSION},
        {"a.{ng", FORMAT_BY_EXTENSION},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatOfPath(c.path), c.format) << c.path;
}

// A given format does not need a matching name: a .pix path with FORMAT_JPG gets an
// implementation. XPM is a known format without one. A missing file leaves the implementation in
// place but empty.
TEST(ImageObject, ImplementationFollowsTheFormat) {
    const struct {
        const char* path;
        int format;
        bool hasImpl;
    } cases[] = {
        {"Z:\\nowhere\\missing.pix", FORMAT_JPG, true}, {"Z:\\nowhere\\missing.gif", FORMAT_BY_EXTENSION, true},
        {"Z:\\nowhere\\missing.bmp", FORMAT_BMP, true}, {"Z:\\nowhere\\missing.png", FORMAT_PNG, true},
        {"Z:\\nowhere\\missing.xpm", FORMAT_XPM, false}, {"Z:\\nowhere\\missing.tif", FORMAT_BY_EXTENSION, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CImage image(c.path, c.format);
        EXPECT_EQ(image.GetImpl() != nullptr, c.hasImpl);
        EXPECT_FALSE(image.IsValid());
        if (c.hasImpl) {
            EXPECT_EQ(image.GetWidth(), 0);
            EXPECT_EQ(image.GetHeight(), 0);
            EXPECT_EQ(image.GetPalette(), nullptr);
        }
    }
}

TEST(ImageObject, JpegImplementationStartsAtQualityThirty) {
    CImage image("Z:\\nowhere\\missing.jpg", FORMAT_JPG);
    CJpegImageImpl* jpeg = dynamic_cast<CJpegImageImpl*>(image.GetImpl());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->quality, 30);
    EXPECT_EQ(jpeg->fileName, "Z:\\nowhere\\missing.jpg");
}

TEST(ImageObject, CreateWithoutImplementationMakesABlankBmp) {
    CImage image("Z:\\nowhere\\missing.xpm", FORMAT_XPM);
    ASSERT_EQ(image.GetImpl(), nullptr);
    // Create falls back to BMP and drops the old format and path. It returns the row size: ten
    // 8-bit pixels take 10 bytes, rounded up to a multiple of 4, which is 12.
    EXPECT_EQ(image.Create(10, 10, 8, -1), 12);
    EXPECT_NE(dynamic_cast<CBmpImageImpl*>(image.GetImpl()), nullptr);
    EXPECT_EQ(image.GetFormat(), FORMAT_BMP);
    EXPECT_EQ(image.GetPath(), "");
    EXPECT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetRowBytes(), 12);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetColorType(), 0);
    EXPECT_NE(image.GetBits(), nullptr);
}

TEST(ImageObject, CreateImplReplacesOrDrops) {
    CImage image("", FORMAT_GIF);
    EXPECT_TRUE(image.CreateImpl("x.png", FORMAT_PNG));
    EXPECT_NE(dynamic_cast<CPngImageImpl*>(image.GetImpl()), nullptr);
    // A failed request does not keep the old object; the PNG implementation is gone afterwards.
    EXPECT_FALSE(image.CreateImpl("x.xpm", FORMAT_XPM));
    EXPECT_EQ(image.GetImpl(), nullptr);
    EXPECT_FALSE(image.CreateImpl("x", FORMAT_BY_EXTENSION));
}

TEST(ImageObject, GifImplementationWritesNothing) {
    CImage image("", FORMAT_GIF);
    // Gives the object a picture, so that the failed write is not due to an empty one.
    image.Create(2, 2, 8, -1);
    EXPECT_FALSE(image.GetImpl()->Write("Z:\\nowhere\\x.gif"));
}

}  // namespace

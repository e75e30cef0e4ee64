#include <gtest/gtest.h>

#include <cstdlib>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

#include "tests/support/photo_fixtures.h"
#include "tools/photos/making/row_resizer.h"

namespace {

// Sharp edges, smooth ramps and fine noise: what shows a filter's mistakes.
RgbPicture Textured(int width, int height) {
    RgbPicture picture = FlatPicture(width, height, 0, 0, 0);
    unsigned noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The first channel is a checkerboard with cells of 7 by 5 pixels, the second a ramp
            // from left to right, the third noise.
            BYTE* pixel = picture.Row(y) + x * 3;
            // Unsigned arithmetic wraps by definition, so the noise is the same in every run. The
            // value is taken from bit 16 up because the low bits of such a generator repeat
            // quickly.
            noise = noise * 1103515245u + 12345u;
            pixel[0] = static_cast<BYTE>((x / 7 + y / 5) % 2 ? 250 : 5);
            pixel[1] = static_cast<BYTE>(255 * x / width);
            pixel[2] = static_cast<BYTE>((noise >> 16) & 0xFF);
        }
    return picture;
}

RgbPicture Resized(const RgbPicture& source, PictureSize target) {
    RgbPicture result;
    RowResizer resizer({source.width, source.height}, target, &result);
    // The resizer expects every source row once, from top to bottom, and the result is complete
    // after the last one.
    for (int y = 0; y < source.height; ++y) resizer.AddRow(source.Row(y));
    return result;
}

// The same filter as implemented by stb's resize header, in floating point.
RgbPicture ResizedByStb(const RgbPicture& source, PictureSize target) {
    RgbPicture result = FlatPicture(target.width, target.height, 0, 0, 0);
    stbir_resize_uint8_generic(source.rgb.data(), source.width, source.height, source.width * 3, result.rgb.data(),
                               target.width, target.height, target.width * 3, 3, STBIR_ALPHA_CHANNEL_NONE, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

int LargestDifference(const RgbPicture& a, const RgbPicture& b) {
    int largest = 0;
    // Compares no further than the shorter picture, so the caller must check the sizes first or a
    // truncated result could pass.
    for (size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i) largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
    return largest;
}

// The sizes are asserted before the pixels are compared. A difference of 2 levels out of 255 is
// allowed for rounding.
TEST(RowResizer, ShrinksAsAFloatingPointMitchellFilterDoes) {
    const struct {
        PictureSize source, target;
    } cases[] = {
        {{400, 300}, {200, 150}},  // half, as after a scaled JPEG decode
        {{401, 299}, {137, 101}},  // odd ratios
        {{1000, 12}, {77, 3}},     // wide strip
        {{9, 700}, {2, 41}},       // tall strip, filter wider than the picture
        {{640, 480}, {1, 1}},      // everything into one pixel
        {{300, 200}, {300, 67}},   // one side unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width << "x" << c.source.height << " to " << c.target.width << "x"
                                        << c.target.height);
        const RgbPicture source = Textured(c.source.width, c.source.height);
        const RgbPicture ours = Resized(source, c.target);
        ASSERT_EQ(ours.width, c.target.width);
        ASSERT_EQ(ours.height, c.target.height);
        ASSERT_EQ(ours.rgb.size(), static_cast<size_t>(c.target.width) * c.target.height * 3);
        // An unchanged side is not filtered, where stb still blurs it a little.
        if (c.source.width != c.target.width) {
            EXPECT_LE(LargestDifference(ours, ResizedByStb(source, c.target)), 2);
        }
    }
}

// Filter weights that did not sum to exactly one would move 128 or 255 by a level. The three
// targets cover shrinking, a single pixel and an unchanged size.
TEST(RowResizer, AFlatPictureStaysExactlyFlat) {
    for (PictureSize target : {PictureSize{33, 17}, PictureSize{1, 1}, PictureSize{100, 80}}) {
        const RgbPicture flat = Resized(FlatPicture(100, 80, 0, 128, 255), target);
        EXPECT_EQ(flat.rgb, FlatPicture(target.width, target.height, 0, 128, 255).rgb) << target.width;
    }
}

// With both sides unchanged no filter may run, so even the noise channel must come back byte for
// byte.
TEST(RowResizer, TheSameSizeIsAnExactCopy) {
    const RgbPicture source = Textured(57, 31);
    EXPECT_EQ(Resized(source, {57, 31}).rgb, source.rgb);
}

}  // namespace

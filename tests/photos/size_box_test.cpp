#include <gtest/gtest.h>

#include "tools/photos/pixels/size_box.h"

namespace {

TEST(SizeBox, FitsInsideKeepingTheAspectAndNeverEnlarges) {
    const struct {
        PictureSize picture, box, expected;
    } cases[] = {
        {{6000, 4000}, {1536, 1228}, {1536, 1024}},  // wide photo: width bound
        {{4000, 6000}, {1536, 1228}, {818, 1228}},   // tall photo: height bound
        {{800, 600}, {1536, 1228}, {800, 600}},      // smaller than the box: kept
        {{1536, 1228}, {1536, 1228}, {1536, 1228}},  // exactly the box
        {{100000 / 2, 2}, {1000, 1000}, {1000, 1}},  // very thin: at least one pixel
    };
    for (const auto& c : cases) {
        const PictureSize fitted = FitInside(c.picture, c.box);
        EXPECT_EQ(fitted.width, c.expected.width) << c.picture.width << "x" << c.picture.height;
        EXPECT_EQ(fitted.height, c.expected.height) << c.picture.width << "x" << c.picture.height;
    }
}

TEST(SizeBox, DecodesAtTheSmallestScaleLeavingAboutTwiceTheTarget) {
    const struct {
        PictureSize stored, target;
        int eighths;
    } cases[] = {
        {{6000, 4000}, {1536, 1024}, 4},  // 3000x2000: 1.95 times the target
        {{6000, 4000}, {1000, 667}, 3},   // 2250x1500
        {{6000, 4000}, {300, 200}, 1},    // 750x500
        {{6000, 4000}, {5000, 3333}, 8},  // nearly full size: no scaling
        {{800, 600}, {800, 600}, 8},      // not shrunk at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeScaleEighths(c.stored, c.target), c.eighths) << c.target.width << "x" << c.target.height;
}

TEST(SizeBox, ParsesTheBoxOption) {
    PictureSize box = {0, 0};
    EXPECT_TRUE(ParseBox("1600x1200", &box));
    EXPECT_EQ(box.width, 1600);
    EXPECT_EQ(box.height, 1200);
    EXPECT_TRUE(ParseBox("640X480", &box));
    EXPECT_EQ(box.width, 640);
    for (const char* bad : {"", "1600", "x1200", "1600x", "0x100", "100x0", "-5x10", "70000x10", "1600x1200x3",
                            "16 00x1200", "1600x1200 "})
        EXPECT_FALSE(ParseBox(bad, &box)) << bad;
}

}  // namespace

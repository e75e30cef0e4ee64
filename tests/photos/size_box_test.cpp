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

TEST(SizeBox, FitsThePictureUprightAndGivesItsStoredSize) {
    const struct {
        PictureSize stored;
        int orientation;
        PictureSize upright, made;
    } cases[] = {
        {{6000, 4000}, 1, {6000, 4000}, {1536, 1024}},  // as taken
        {{6000, 4000}, 3, {6000, 4000}, {1536, 1024}},  // half a turn keeps the sides
        {{6000, 4000}, 6, {4000, 6000}, {1228, 818}},   // a quarter turn: tall upright, height bound
        {{4000, 6000}, 8, {6000, 4000}, {1024, 1536}},  // stored tall, wide upright
        {{6000, 4000}, 5, {4000, 6000}, {1228, 818}},   // mirrored along a diagonal
        {{6000, 4000}, 9, {6000, 4000}, {1536, 1024}},  // not an orientation: as stored
    };
    for (const auto& c : cases) {
        const PictureSize upright = UprightSize(c.stored, c.orientation);
        EXPECT_EQ(upright.width, c.upright.width) << c.orientation;
        EXPECT_EQ(upright.height, c.upright.height) << c.orientation;
        const PictureSize made = FitUprightInside(c.stored, c.orientation, {1536, 1228});
        EXPECT_EQ(made.width, c.made.width) << c.orientation;
        EXPECT_EQ(made.height, c.made.height) << c.orientation;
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

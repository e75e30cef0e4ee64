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

TEST(SizeBox, PicturesAreMadeForTheLargestMonitorsMaximum) {
    const struct {
        int maxWidth, maxHeight;
        SIZE primary;
        std::vector<SIZE> monitors;
        PictureSize expected;
    } cases[] = {
        {1536, 864, {1920, 1080}, {{1920, 1080}}, {1536, 864}},                // one monitor: its own maximum
        {1536, 864, {1920, 1080}, {{1920, 1080}, {3840, 2160}}, {3072, 1728}}, // a 4K monitor beside: the same share
        {2048, 1152, {2560, 1440}, {{2560, 1440}, {1280, 1024}}, {2048, 1152}},// a smaller one beside changes nothing
        {5000, 5000, {1920, 1080}, {{1920, 1080}, {2560, 1440}}, {2560, 1440}},// capped by the largest monitor
        {0, 0, {1024, 768}, {{1024, 768}, {1920, 1200}}, {1920, 1200}},        // no maximum of its own: the monitor
        {819, 614, {1024, 768}, {}, {819, 614}},                               // no monitor listed: the primary's
    };
    for (const auto& c : cases) {
        const PictureSize box = LargestMonitorMaximum(c.maxWidth, c.maxHeight, c.primary, c.monitors);
        EXPECT_EQ(box.width, c.expected.width) << c.expected.width << "x" << c.expected.height;
        EXPECT_EQ(box.height, c.expected.height) << c.expected.width << "x" << c.expected.height;
    }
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

#include <gtest/gtest.h>

#include "saver/settings/dpi_units.h"

namespace {

TEST(DpiUnitsTest, LengthsScaleByDpiOver96ToTheNearestPixel) {
    struct Case { int stored; int dpi; int onScreen; };
    const Case cases[] = {
        {23, 96, 23},  {23, 192, 46},  {1, 192, 2},   {1, 144, 2},  // 1.5 rounds up
        {1, 120, 1},   {1, 72, 1},     {3, 72, 2},    {5, 120, 6},  // 6.25
        {-24, 192, -48}, {-13, 144, -20},                           // -19.5 rounds away from zero
        {0, 192, 0},   {7, 0, 7},      {7, -5, 7},                  // no usable DPI counts as 96
        {0x7FFFFFFF, 192, 0x7FFFFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(ScaleToDpi(c.stored, c.dpi), c.onScreen) << c.stored << " at " << c.dpi;
}

TEST(DpiUnitsTest, FloatAndTickerStepOfOnePixelAt96KeepTheirPhysicalSpeed) {
    EXPECT_EQ(ScaleToDpi(1, 96), 1);
    EXPECT_EQ(ScaleToDpi(1, 192), 2);
    EXPECT_EQ(ScaleToDpi(1, 288), 3);
    // A step never stops, however few dots the screen has.
    EXPECT_EQ(ScaleToDpi(1, 48), 1);
}

TEST(DpiUnitsTest, StoredValuesComeBackUnchangedFromAnyDpiOf96OrMore) {
    for (int dpi : {96, 120, 144, 168, 192, 240, 288, 480})
        for (int stored = -200; stored <= 200; ++stored)
            ASSERT_EQ(StoredFromDpi(ScaleToDpi(stored, dpi), dpi), stored) << stored << " at " << dpi;
}

TEST(DpiUnitsTest, FontScalesItsHeightAndWidthOnly) {
    LOGFONTA stored = {};
    stored.lfHeight = -24;
    stored.lfWidth = 10;
    stored.lfWeight = 700;
    stored.lfItalic = 1;
    const LOGFONTA large = FontAtDpi(stored, 192);
    EXPECT_EQ(large.lfHeight, -48);
    EXPECT_EQ(large.lfWidth, 20);
    EXPECT_EQ(large.lfWeight, 700);
    EXPECT_EQ(large.lfItalic, 1);
    const LOGFONTA back = StoredFontFromDpi(large, 192);
    EXPECT_EQ(back.lfHeight, -24);
    EXPECT_EQ(back.lfWidth, 10);
}

}  // namespace

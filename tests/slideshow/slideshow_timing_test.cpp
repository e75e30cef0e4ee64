#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "saver/slideshow/slideshow_timing.h"

namespace {

// The rows fit 3000 - 30 * speed with speed clamped to 0..100, so 70 gives 900. Movement 0 takes
// floatSpeed, 1 takes randomSpeed, and the others expect 1000.
TEST(SlideshowTiming, MoveIntervalTable) {
    const struct {
        int movement, floatSpeed, randomSpeed;
        UINT expected;
    } cases[] = {
        {0, 100, 30, 0},      {0, 0, 30, 3000},    {0, 70, 30, 900},     {1, 100, 30, 2100},
        {1, 100, 100, 0},     {2, 10, 10, 1000},   {0, 250, 30, 0},      {0, -40, 30, 3000},
        {1, 5, -1, 3000},     {7, 50, 50, 1000},   {-1, 50, 50, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveInterval(c.movement, c.floatSpeed, c.randomSpeed), c.expected)
            << c.movement << " " << c.floatSpeed << " " << c.randomSpeed;
}

// The float keeps its speed on the glass at any DPI; from twice 96 DPI it steps further and
// more rarely, so that a screen of four times the pixels copies the picture half as often.
TEST(SlideshowTiming, FloatPaceAtDpi) {
    const struct {
        UINT interval;
        int dpi;
        int step;  // in 96ths of a pixel
        UINT expected;
    } cases[] = {
        {0, 96, 96, 0},       {900, 96, 96, 900},    // as the settings say
        {0, 120, 120, 0},     {60, 168, 336, 120},   // 1.25 and 1.75: parts of a pixel carried
        {0, 144, 288, 20},    {900, 144, 288, 1800}, // 1.5: three pixels every two steps' time
        {0, 192, 384, 20},    {30, 192, 384, 60},    // 2: four pixels at half the rate
        {0, 288, 864, 30},                           // 3: nine pixels at a third of the rate
        {0, 0, 96, 0},        {0, -7, 96, 0},        // no usable DPI counts as 96
    };
    for (const auto& c : cases) {
        const FloatPace pace = FloatPaceAtDpi(c.interval, c.dpi);
        EXPECT_EQ(pace.stepIn96ths, c.step) << c.interval << " ms at " << c.dpi;
        EXPECT_EQ(pace.interval, c.expected) << c.interval << " ms at " << c.dpi;
        // Pixels a second on the glass, against one pixel every interval (10 ms at least) at 96 DPI.
        const double speed = 1000.0 * pace.stepIn96ths / 96 / std::max<UINT>(pace.interval, 10);
        const double wanted = 1000.0 * std::max(c.dpi, 96) / 96 / std::max<UINT>(c.interval, 10);
        if (c.dpi > 0) {
            EXPECT_NEAR(speed, wanted, wanted * 0.01) << c.interval << " ms at " << c.dpi;
        }
    }
}

// Whole pixels a step, the rest carried: over any run of steps the picture has moved the
// pace's distance less a part of a pixel, and a whole-pixel pace moves alike every step.
TEST(SlideshowTiming, StepsCarryTheirPartsOfAPixel) {
    int carried = 0;
    std::vector<int> steps;
    for (int i = 0; i < 8; ++i) steps.push_back(WholePixelsOfStep(120, &carried));
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 2, 1, 1, 1, 2}));
    EXPECT_EQ(carried, 0);
    for (const int step : {72, 96, 336, 384, 9600}) {
        carried = 0;
        long long moved = 0;
        for (int i = 1; i <= 1000; ++i) {
            moved += WholePixelsOfStep(step, &carried);
            ASSERT_EQ(moved, static_cast<long long>(i) * step / 96) << step << " after " << i;
            if (step % 96 == 0) {
                ASSERT_EQ(carried, 0);
            }
        }
    }
}

// A changeTime below 1 counts as 1, and the largest input stops at 2147483000, the last whole
// thousand an int can hold.
TEST(SlideshowTiming, ChangeIntervalTable) {
    const struct {
        int change, changeTime, expected;
    } cases[] = {
        {1, 30, 30000}, {1, 1, 1000},  {0, 30, 0},       {2, 30, 0},
        {1, 0, 1000},   {1, -5, 1000}, {-3, 30, 0},      {1, 0x7FFFFFFF, 2147483000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeInterval(c.change, c.changeTime), c.expected) << c.change << " " << c.changeTime;
}

TEST(SlideshowTiming, UnknownMovementIsCentered) {
    EXPECT_EQ(MovementOf(0), MOVEMENT_FLOAT);
    EXPECT_EQ(MovementOf(1), MOVEMENT_RANDOM);
    EXPECT_EQ(MovementOf(2), MOVEMENT_CENTERED);
    EXPECT_EQ(MovementOf(3), MOVEMENT_CENTERED);
    EXPECT_EQ(MovementOf(-7), MOVEMENT_CENTERED);
}

// The primary changes after one interval; the windows beside it follow one after another
// within the next, never at the same instant.
TEST(SlideshowTiming, FirstChangeDelayTable) {
    // Expected is interval + interval * position / count: 30000 at 1 of 3 gives 40000. Position 4
    // of 3 wraps to 1, -1 counts as 0, and an overflowing sum saturates.
    const struct {
        int interval, position, count, expected;
    } cases[] = {
        {30000, 0, 1, 30000}, {30000, 0, 2, 30000}, {30000, 1, 2, 45000},   {30000, 1, 3, 40000},
        {30000, 2, 3, 50000}, {0, 1, 2, 0},         {1000, 1, 1, 1000},     {2147483000, 1, 2, 2147483647},
        {30000, 4, 3, 40000}, {30000, -1, 2, 30000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstChangeDelay(c.interval, c.position, c.count), c.expected)
            << c.interval << " " << c.position << "/" << c.count;
}

}  // namespace

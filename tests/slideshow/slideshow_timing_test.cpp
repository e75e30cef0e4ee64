/*
 * Pins down how slideshow settings turn into a movement mode, intervals and delays, out-of-range
 * values included. The tables stream their inputs so a failing row can be identified, since
 * EXPECT_EQ lets the loop carry on.
 */
#include <gtest/gtest.h>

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

/*
 * Checks the generator's sequence, its step and its range, and that the process-wide functions
 * share one state.
 */
#include <gtest/gtest.h>

#include "saver/core/random.h"

namespace {

TEST(RandomGenerator, SeedOneGivesTheKnownSequence) {
    RandomGenerator generator;
    generator.Seed(1);
    EXPECT_EQ(generator.Next(), 41);
    EXPECT_EQ(generator.Next(), 18467);
    EXPECT_EQ(generator.Next(), 6334);
    EXPECT_EQ(generator.Next(), 26500);
}

TEST(RandomGenerator, TakesBitsSixteenToThirtyOfTheNewState) {
    RandomGenerator generator;
    generator.Seed(0x12345678u);
    // Unsigned arithmetic wraps at 32 bits, which is part of the step and not an overflow to guard
    // against.
    const uint32_t expectedState = 0x12345678u * 214013u + 2531011u;
    EXPECT_EQ(generator.Next(), static_cast<int>((expectedState >> 16) & 0x7FFF));
    EXPECT_EQ(generator.state, expectedState);
}

TEST(RandomGenerator, StaysInRangeAcrossManyDraws) {
    RandomGenerator generator;
    generator.Seed(0xFFFFFFFFu);
    int highest = 0;
    // 200000 draws over 32768 possible values give about six for each, enough to meet the highest;
    // the fixed seed keeps the outcome the same on every run.
    for (int i = 0; i < 200000; ++i) {
        const int r = generator.Next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RANDOM_MAX);
        if (r > highest) highest = r;
    }
    EXPECT_EQ(highest, RANDOM_MAX);
}

TEST(ProcessRandom, IsOneGeneratorForEveryUser) {
    SeedRandom(1);
    EXPECT_EQ(NextRandom(), 41);
    EXPECT_EQ(ProcessRandom().Next(), 18467);
    EXPECT_EQ(NextRandom(), 6334);
}

}  // namespace

/*
 * Checks how an effect code is picked, either from a random number or by stepping through the
 * automatic cycle 1 to 7.
 */
#include <gtest/gtest.h>

#include "saver/transitions/effect_choice.h"

namespace {

TEST(EffectChoice, RandomNumberToEffect) {
    struct Case {
        int r;
        int effect;
    };
    // The rows match r * 6 / 32767 + 1 in whole numbers: 5461 gives 32766 / 32767 = 0, so 1, and 7
    // needs the top value, 32767.
    const Case cases[] = {{0, 1}, {5461, 1}, {5462, 2}, {16383, 3}, {27305, 5}, {27306, 6}, {32766, 6}, {32767, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(EffectFromRandom(c.r), c.effect) << c.r;
}

TEST(EffectChoice, AutomaticVariationCyclesOneToSeven) {
    std::vector<int> drawn;
    int effect = 6;
    for (int i = 0; i < 10; ++i) {
        drawn.push_back(effect);
        effect = NextAutomaticEffect(effect);
    }
    EXPECT_EQ(drawn, (std::vector<int>{6, 7, 1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST(EffectChoice, AutomaticVariationKeepsNoneAndRestartsAfterUnknownCodes) {
    EXPECT_EQ(NextAutomaticEffect(0), 0);
    EXPECT_EQ(NextAutomaticEffect(8), 1);
    EXPECT_EQ(NextAutomaticEffect(12), 1);
    // Adding one to this value would overflow, so the wrap has to be decided first.
    EXPECT_EQ(NextAutomaticEffect(2147483647), 1);
    EXPECT_EQ(NextAutomaticEffect(-3), -2);
}

}  // namespace

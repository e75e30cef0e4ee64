/*
 * Checks that effect codes 1 to 12 and their names translate into each other, and that other input
 * gives an empty name or code 0.
 */
#include <gtest/gtest.h>

#include "saver/transitions/effect_names.h"

namespace {

struct NamedEffect {
    int code;
    const char* name;
};

const NamedEffect kNamedEffects[] = {
    {1, "Wipe Down"},          {2, "Wipe Across"},         {3, "Horizontals"},
    {4, "Verticals"},          {5, "Cave In"},             {6, "Cave Out"},
    {7, "Vertical Stripes"},   {8, "Horizontal Stripes"},  {9, "Slide Down"},
    {10, "Slide Across"},      {11, "Small Random Blocks"}, {12, "Large Random Blocks"},
};

TEST(EffectNames, EveryNamedCodeMapsBothWays) {
    for (const NamedEffect& effect : kNamedEffects) {
        EXPECT_STREQ(EffectName(effect.code), effect.name) << effect.code;
        EXPECT_EQ(EffectCode(effect.name), effect.code) << effect.name;
    }
}

TEST(EffectNames, CodesWithoutANameGiveTheEmptyString) {
    // These are codes just outside 1 to 12, one further off and both ends of the int range; the
    // smallest is written as a subtraction because 2147483648 does not fit an int.
    for (int code : {0, -1, 13, 100, -2147483647 - 1, 2147483647})
        EXPECT_STREQ(EffectName(code), "") << code;
}

TEST(EffectNames, NamesAreComparedExactly) {
    for (const char* name : {"wipe down", "Wipe Down ", " Wipe Down", "Wipe", "", "Cave", "CAVE IN"})
        EXPECT_EQ(EffectCode(name), 0) << '"' << name << '"';
    // A null name is allowed and counts as unknown.
    EXPECT_EQ(EffectCode(nullptr), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "saver/transitions/transition_phase.h"

namespace {

// A phase run from a pause of another (a paint during an effect) must not end the outer
// phase's mark.
TEST(TransitionPhase, NestedPhaseKeepsTheOuterOneMarked) {
    BOOL inTransition = FALSE;
    {
        const TransitionPhase outer(inTransition);
        EXPECT_TRUE(inTransition);
        {
            const TransitionPhase inner(inTransition);
            EXPECT_TRUE(inTransition);
        }
        EXPECT_TRUE(inTransition);
    }
    EXPECT_FALSE(inTransition);
}

}  // namespace

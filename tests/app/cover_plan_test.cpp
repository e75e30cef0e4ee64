/*
 * Checks the plan that keeps one window over each monitor when monitors come, go or change. Each
 * case gives the covered rectangles and the present monitors, then the windows to close and the
 * rectangles to open. A moved or resized monitor counts as one of each.
 */
#include <gtest/gtest.h>

#include <vector>

#include "saver/app/cover_plan.h"

namespace {

// RECT has no comparison of its own, so the four edges are compared.
bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(CoverPlanTest, ClosesWhatIsGoneOrChangedAndOpensWhatIsUncovered) {
    const RECT right = {1024, 0, 1824, 600};
    const RECT left = {-800, 0, 0, 600};
    const RECT rightLarger = {1024, 0, 2048, 768};
    struct Case {
        std::vector<RECT> covered;
        std::vector<RECT> monitors;
        // Indexes into covered: {1} in the case of two equal windows closes the second and keeps
        // the first.
        std::vector<size_t> close;
        std::vector<RECT> open;
    };
    const Case cases[] = {
        {{}, {right}, {}, {right}},                       // the start
        {{right}, {right}, {}, {}},                       // nothing changed
        {{right}, {}, {0}, {}},                           // removed
        {{right}, {left}, {0}, {left}},                   // moved
        {{right}, {rightLarger}, {0}, {rightLarger}},     // resized
        {{right, left}, {left}, {0}, {}},                 // one of two removed
        {{right, right}, {right}, {1}, {}},               // a second window over one monitor
        {{}, {right, right}, {}, {right}},                // a monitor listed twice
    };
    for (size_t n = 0; n < sizeof(cases) / sizeof(cases[0]); ++n) {
        const Case& c = cases[n];
        const CoverChanges changes = PlanCoverChanges(c.covered, c.monitors);
        EXPECT_EQ(changes.close, c.close) << "case " << n;
        // Stops here on a wrong count, because the loop below indexes changes.open by the expected
        // size.
        ASSERT_EQ(changes.open.size(), c.open.size()) << "case " << n;
        for (size_t i = 0; i < c.open.size(); ++i) EXPECT_TRUE(Same(changes.open[i], c.open[i])) << "case " << n;
    }
}

}  // namespace

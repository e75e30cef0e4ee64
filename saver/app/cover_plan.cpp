/*
 * Compares the covered rectangles with the current monitors by exact coordinates and returns what
 * to close and open, without touching a window itself.
 */
#include "saver/app/cover_plan.h"

namespace {
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Holds(const std::vector<RECT>& rects, const RECT& rect) {
    for (const RECT& r : rects) {
        if (SameRect(r, rect)) return true;
    }
    return false;
}
}  // namespace

// The close indices come out ascending, which MonitorCovers::Follow relies on. Covered {A, A, B}
// against monitors {A, C} gives close {1, 2} and open {C}.
CoverChanges PlanCoverChanges(const std::vector<RECT>& covered, const std::vector<RECT>& monitors) {
    CoverChanges changes;
    std::vector<RECT> kept;
    for (size_t i = 0; i < covered.size(); ++i) {
        // A second window over the same monitor is closed as well.
        if (Holds(monitors, covered[i]) && !Holds(kept, covered[i])) kept.push_back(covered[i]);
        else changes.close.push_back(i);
    }
    for (const RECT& monitor : monitors) {
        if (!Holds(kept, monitor) && !Holds(changes.open, monitor)) changes.open.push_back(monitor);
    }
    return changes;
}

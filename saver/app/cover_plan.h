#pragma once
#include <windows.h>

#include <vector>

// Which monitor windows a change of the display asks for: the covered rectangles that no
// monitor has any more (gone, moved or resized) close, and every monitor without a window
// of its exact rectangle gets one.
struct CoverChanges {
    std::vector<size_t> close;  // indices into the covered rectangles
    std::vector<RECT> open;
};
CoverChanges PlanCoverChanges(const std::vector<RECT>& covered, const std::vector<RECT>& monitors);

#include <gtest/gtest.h>

#include <vector>

#include "saver/transitions/drawn_pieces.h"

namespace {

long long Pixels(const RECT& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }

// How many hand-overs a run of pieces asks for.
int HandOvers(const std::vector<RECT>& pieces) {
    PendingDrawing pending;
    int count = 0;
    for (const RECT& piece : pieces) count += pending.HandOverBefore(piece);
    return count;
}

TEST(PendingDrawing, LinesSpreadOverAPictureGoOneByOne) {
    // One step of "Horizontals" on a picture of 3072 × 1728: a line in each of eight bands.
    std::vector<RECT> lines;
    for (int band = 0; band < 8; ++band) lines.push_back(RECT{100, 50 + band * 217, 3172, 51 + band * 217});
    EXPECT_EQ(HandOvers(lines), 7);
    // The columns of "Verticals" likewise.
    std::vector<RECT> columns;
    for (int band = 0; band < 8; ++band) columns.push_back(RECT{band * 385, 0, band * 385 + 1, 1728});
    EXPECT_EQ(HandOvers(columns), 7);
}

TEST(PendingDrawing, DrawingThatLiesTogetherGoesInOne) {
    // A row of "Vertical Stripes" slots, rows of a wipe, and small pieces near each other.
    std::vector<RECT> slots, rows;
    for (int slot = 0; slot < 1280; slot += 2) slots.push_back(RECT{slot * 3, 7, slot * 3 + 3, 8});
    for (int row = 0; row < 4; ++row) rows.push_back(RECT{0, row, 3840, row + 1});
    EXPECT_EQ(HandOvers(slots), 0);
    EXPECT_EQ(HandOvers(rows), 0);
    EXPECT_EQ(HandOvers({RECT{0, 0, 10, 1}, RECT{0, 40, 10, 41}, RECT{50, 20, 51, 30}}), 0);
}

TEST(PendingDrawing, APieceAfterAHandOverStartsAfreshAndClearForgetsTheRest) {
    PendingDrawing pending;
    EXPECT_FALSE(pending.HandOverBefore(RECT{0, 0, 1000, 1}));
    EXPECT_TRUE(pending.HandOverBefore(RECT{0, 900, 1000, 901}));
    // Pending is now the second line alone: one right below it lies together with it.
    EXPECT_FALSE(pending.HandOverBefore(RECT{0, 901, 1000, 902}));
    pending.Clear();
    EXPECT_FALSE(pending.HandOverBefore(RECT{0, 0, 1000, 1}));
    // Empty pieces draw nothing and ask for nothing.
    EXPECT_FALSE(pending.HandOverBefore(RECT{0, 2000, 0, 2100}));
    EXPECT_FALSE(pending.HandOverBefore(RECT{0, 0, 1000, 1}));
}

TEST(FrameAround, CoversWhatTheOuterRectangleAddsAndNothingElse) {
    struct Case {
        RECT outer, inner;
        int parts;
    };
    const Case cases[] = {
        {{0, 0, 100, 80}, {10, 20, 60, 50}, 4},
        {{0, 0, 100, 80}, {0, 0, 60, 80}, 1},   // only the columns to the right
        {{0, 0, 100, 80}, {0, 0, 100, 79}, 1},  // only the last row
        {{0, 0, 100, 80}, {0, 10, 100, 70}, 2},
        {{0, 0, 100, 80}, {0, 0, 100, 80}, 0},
    };
    for (const Case& c : cases) {
        const FrameParts frame = FrameAround(c.outer, c.inner);
        ASSERT_EQ(frame.count, c.parts);
        long long covered = 0;
        for (int i = 0; i < frame.count; ++i) {
            const RECT& part = frame.parts[i];
            covered += Pixels(part);
            EXPECT_TRUE(ContainsRect(c.outer, part));
            RECT overlap;
            EXPECT_FALSE(::IntersectRect(&overlap, &part, &c.inner));
            for (int j = 0; j < i; ++j) EXPECT_FALSE(::IntersectRect(&overlap, &part, &frame.parts[j]));
        }
        EXPECT_EQ(covered, Pixels(c.outer) - Pixels(c.inner));
    }
}

TEST(ContainsRect, NeedsTheInnerRectangleInsideAndNotEmpty) {
    EXPECT_TRUE(ContainsRect(RECT{0, 0, 10, 10}, RECT{0, 0, 10, 10}));
    EXPECT_TRUE(ContainsRect(RECT{0, 0, 10, 10}, RECT{2, 3, 4, 5}));
    EXPECT_FALSE(ContainsRect(RECT{0, 0, 10, 10}, RECT{2, 3, 11, 5}));
    EXPECT_FALSE(ContainsRect(RECT{0, 0, 10, 10}, RECT{-1, 3, 4, 5}));
    EXPECT_FALSE(ContainsRect(RECT{0, 0, 10, 10}, RECT{}));
}

}  // namespace

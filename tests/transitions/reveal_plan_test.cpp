/*
 * Runs reveal effects, which bring a picture in piece by piece, against a recording canvas and
 * inspects the copies and pauses they issue. Coverage tests pass the copies through
 * ClipCopyToPicture and mark what remains on a grid, since effects may ask for pixels outside the
 * picture. Step tests index straight into the recording, so they depend on the exact order of
 * copies and pauses. An uninterrupted reveal must show the whole picture, while an aborted one
 * stops early and adds no closing copy.
 */
#include <gtest/gtest.h>

#include "saver/transitions/reveal_plan.h"
#include "tests/transitions/coverage_grid.h"
#include "tests/transitions/recording_canvas.h"

namespace {

RecordingCanvas Reveal(int code, int width, int height, int abortAtPause = 0) {
    RecordingCanvas canvas(abortAtPause);
    PlanReveal(code, width, height, canvas);
    return canvas;
}

// The pixels of the picture that the recorded copies actually draw.
CoverageGrid DrawnPixels(const RecordingCanvas& canvas, int width, int height) {
    CoverageGrid grid(width, height);
    for (const EffectStep& step : canvas.steps) {
        RECT drawn;
        // Clipping comes first because a copy may reach past the picture or lie wholly outside it,
        // in which case nothing is marked.
        if (step.kind == EffectStep::COPY && ClipCopyToPicture(step.a, step.b, step.c, step.d, width, height, &drawn))
            grid.Mark(drawn.left, drawn.top, drawn.right, drawn.bottom);
    }
    return grid;
}

struct PictureSize {
    int width;
    int height;
};

TEST(RevealPlan, EveryCodeBringsInTheWholePicture) {
    // Odd, thin and single-pixel sizes are included because halving them or splitting them in
    // eight leaves a remainder or nothing at all.
    const PictureSize sizes[] = {{800, 600}, {600, 800}, {37, 23}, {2, 9}, {9, 2}, {1, 1}, {64, 64}, {5, 300}};
    for (int code = -1; code <= 13; ++code) {
        for (const PictureSize& size : sizes) {
            const RecordingCanvas canvas = Reveal(code, size.width, size.height);
            const CoverageGrid drawn = DrawnPixels(canvas, size.width, size.height);
            EXPECT_TRUE(drawn.Covers(0, 0, size.width, size.height))
                << "code " << code << " on " << size.width << "x" << size.height;
        }
    }
}

TEST(RevealPlan, NoneIsOneCopyOfTheWholePictureWithoutPause) {
    const RecordingCanvas canvas = Reveal(0, 320, 200);
    EXPECT_EQ(canvas.steps, std::vector<EffectStep>{CopyStep(0, 0, 320, 200)});
}

// Codes without drawing steps, and stripes too narrow to make a slot, draw as code 0 rather
// than leaving the screen without a picture.
TEST(RevealPlan, CodesWithoutStepsAndNarrowStripesDrawAsOneCopy) {
    struct Case {
        int code;
        int width;
        int height;
    };
    // For code 7 the width is halved to count the slots, so widths 1 and 0 give none.
    const Case cases[] = {{8, 100, 50},  {9, 100, 50},  {10, 100, 50}, {11, 100, 50}, {12, 100, 50},
                          {13, 100, 50}, {-1, 100, 50}, {-2147483647 - 1, 100, 50},    {2147483647, 100, 50},
                          {7, 1, 50},    {7, 0, 50}};
    for (const Case& c : cases) {
        const RecordingCanvas canvas = Reveal(c.code, c.width, c.height);
        EXPECT_EQ(canvas.steps, std::vector<EffectStep>{CopyStep(0, 0, c.width, c.height)})
            << c.code << " width " << c.width;
    }
}

TEST(RevealPlan, PauseCountsFollowThePace) {
    struct Case {
        int code;
        int width;
        int height;
        int pauses;
    };
    // Only full groups of four pause: 7 / 4 = 1, 11 / 4 = 2, 3 / 4 = 0. Code 7 visits each row
    // twice, so 31 rows make 62 / 31 = 2 pauses and 30 rows make 60 / 31 = 1. The 301 steps of
    // codes 5 and 6 match 600 / 2 + 1.
    const Case cases[] = {
        {1, 50, 600, 150},   // one pause every fourth row
        {1, 50, 7, 1},
        {1, 50, 3, 0},
        {2, 600, 50, 150},   // every fourth column
        {2, 11, 50, 2},
        {7, 800, 600, 38},   // 1200 rows over both passes, one pause every 31
        {7, 10, 31, 2},      // the counter runs on from the first pass into the second
        {7, 10, 30, 1},
        {3, 50, 600, 77},    // one pause per step
        {4, 600, 50, 77},
        {5, 800, 600, 301},
        {6, 800, 600, 301},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reveal(c.code, c.width, c.height).Count(EffectStep::PAUSE), c.pauses)
            << "code " << c.code << " on " << c.width << "x" << c.height;
}

TEST(RevealPlan, WipeDownCopiesRowsInOrderAndPausesAfterEveryFourth) {
    const RecordingCanvas canvas = Reveal(1, 40, 9);
    std::vector<EffectStep::Kind> kinds;
    for (const EffectStep& step : canvas.steps)
        kinds.push_back(step.kind);
    using K = EffectStep::Kind;
    // Nine rows make two full groups of four; the ninth row ends the plan without a pause.
    const std::vector<EffectStep::Kind> expected = {K::COPY, K::COPY, K::COPY, K::COPY, K::PAUSE, K::COPY, K::COPY,
                                                    K::COPY, K::COPY, K::PAUSE, K::COPY};
    EXPECT_EQ(kinds, expected);
    int row = 0;
    for (const EffectStep& step : canvas.steps) {
        if (step.kind != EffectStep::COPY)
            continue;
        EXPECT_EQ(step.a, 0);
        EXPECT_EQ(step.b, row++);
        EXPECT_EQ(step.c, 40);
        EXPECT_EQ(step.d, 1);
    }
}

TEST(RevealPlan, HorizontalsOnSixHundredRows) {
    const RecordingCanvas canvas = Reveal(3, 50, 600);
    // There are 77 steps of eight copies and a pause, so copy j of step i is entry i * 9 + j.
    ASSERT_EQ(canvas.steps.size(), 77u * 9);
    for (int i = 0; i < 77; ++i) {
        for (int j = 0; j < 8; ++j) {
            const EffectStep& copy = canvas.steps[size_t(i) * 9 + j];
            ASSERT_EQ(copy.kind, EffectStep::COPY);
            // The eight bands start 76 rows apart but run for 77, so the last step of one band
            // repeats the first row of the next.
            EXPECT_EQ(copy.b, i + j * 76);
            EXPECT_EQ(copy.d, 1);
            RECT drawn;
            // Band 7 starts at row 532, so from step 68 on it is past row 599 and its copies must
            // clip to nothing.
            EXPECT_EQ(ClipCopyToPicture(copy.a, copy.b, copy.c, copy.d, 50, 600, &drawn) != FALSE, copy.b < 600)
                << "row " << copy.b;
        }
        EXPECT_EQ(canvas.steps[size_t(i) * 9 + 8].kind, EffectStep::PAUSE);
    }
}

TEST(RevealPlan, CaveInGrowsFromACentreBar) {
    const RecordingCanvas canvas = Reveal(5, 800, 600);
    EXPECT_EQ(canvas.Count(EffectStep::COPY), 301);
    // The bar is as wide as the picture's excess of width over height, 800 - 600 = 200, which
    // centres it at x 300 to 499.
    EXPECT_EQ(canvas.steps.front(), CopyStep(300, 299, 200, 2));
    // The recording ends with a pause, so the last copy is the entry before it.
    const EffectStep& last = canvas.steps[canvas.steps.size() - 2];
    RECT drawn;
    ASSERT_TRUE(ClipCopyToPicture(last.a, last.b, last.c, last.d, 800, 600, &drawn));
    EXPECT_EQ(drawn.left, 0);
    EXPECT_EQ(drawn.top, 0);
    EXPECT_EQ(drawn.right, 800);
    EXPECT_EQ(drawn.bottom, 600);
}

TEST(RevealPlan, CaveOutStartsAtTheTopAndLeftEdges) {
    const RecordingCanvas canvas = Reveal(6, 80, 60);
    // A step is four copies and a pause, so ten entries hold the two steps examined here and step
    // 1 begins at entry 5.
    ASSERT_GE(canvas.steps.size(), 10u);
    RECT drawn;
    // i = 0: the bottom-row and right-column copies fall just outside the picture.
    EXPECT_TRUE(ClipCopyToPicture(canvas.steps[0].a, canvas.steps[0].b, canvas.steps[0].c, canvas.steps[0].d, 80, 60, &drawn));
    EXPECT_FALSE(ClipCopyToPicture(canvas.steps[1].a, canvas.steps[1].b, canvas.steps[1].c, canvas.steps[1].d, 80, 60, &drawn));
    EXPECT_TRUE(ClipCopyToPicture(canvas.steps[2].a, canvas.steps[2].b, canvas.steps[2].c, canvas.steps[2].d, 80, 60, &drawn));
    EXPECT_FALSE(ClipCopyToPicture(canvas.steps[3].a, canvas.steps[3].b, canvas.steps[3].c, canvas.steps[3].d, 80, 60, &drawn));
    // i = 1 brings the last row and column.
    EXPECT_EQ(canvas.steps[6].b, 59);
    EXPECT_EQ(canvas.steps[8].a, 79);
}

TEST(RevealPlan, VerticalStripesOnEightHundredColumns) {
    const RecordingCanvas canvas = Reveal(7, 800, 4);
    // First pass: the even slots of 3 pixels on each of the 4 rows, then the odd slots.
    ASSERT_EQ(canvas.Count(EffectStep::COPY), 4 * 200 * 2);
    std::vector<int> slotsOfFirstRow;
    for (const EffectStep& step : canvas.steps) {
        if (step.kind == EffectStep::COPY && step.b == 0) {
            EXPECT_EQ(step.c, 3);
            EXPECT_EQ(step.a % 3, 0);
            slotsOfFirstRow.push_back(step.a / 3);
        }
    }
    // The recording keeps drawing order, so entries 0 to 199 are the even slots of the first pass
    // and 200 to 399 the odd ones of the second.
    ASSERT_EQ(slotsOfFirstRow.size(), 400u);
    EXPECT_EQ(slotsOfFirstRow[0], 0);
    EXPECT_EQ(slotsOfFirstRow[199], 398);
    EXPECT_EQ(slotsOfFirstRow[200], 1);
    EXPECT_EQ(slotsOfFirstRow[399], 399);
    for (int slot : slotsOfFirstRow) {
        RECT drawn;
        // Slot 266 starts at x = 798 and shows two of its three pixels; slot 267 starts at 801,
        // past the right edge.
        EXPECT_EQ(ClipCopyToPicture(slot * 3, 0, 3, 1, 800, 4, &drawn) != FALSE, slot < 267) << "slot " << slot;
    }
}

TEST(RevealPlan, AbortEndsWipeDownAfterTheCurrentRow) {
    const RecordingCanvas canvas = Reveal(1, 40, 100, 1);
    // Four rows and the pause that raised the flag; no further copy completes the picture.
    ASSERT_EQ(canvas.steps.size(), 5u);
    EXPECT_EQ(canvas.steps[3].b, 3);
    EXPECT_EQ(canvas.steps[4].kind, EffectStep::PAUSE);
}

TEST(RevealPlan, AbortInStripesEndsTheFirstPassAndOneRowOfTheSecond) {
    const RecordingCanvas canvas = Reveal(7, 10, 100, 1);
    // Width 10: 5 slots, 3 even and 2 odd. 31 rows of the first pass, the pause, one row of
    // the second pass.
    ASSERT_EQ(canvas.steps.size(), 31u * 3 + 1 + 2);
    // The 31 rows take 93 entries, so the pause is entry 93. The odd slots 1 and 3 follow at x = 3
    // and x = 9.
    EXPECT_EQ(canvas.steps[93].kind, EffectStep::PAUSE);
    EXPECT_EQ(canvas.steps[94], CopyStep(3, 0, 3, 1));
    EXPECT_EQ(canvas.steps[95], CopyStep(9, 0, 3, 1));
}

TEST(RevealPlan, AbortEndsBandAndCaveEffectsAfterTheirStep) {
    for (int code : {2, 3, 4, 5, 6}) {
        // The second pause raises the flag, so a copy recorded after it would show that the effect
        // ran on into another step.
        const RecordingCanvas canvas = Reveal(code, 90, 70, 2);
        EXPECT_EQ(canvas.Count(EffectStep::PAUSE), 2) << code;
        EXPECT_EQ(canvas.steps.back().kind, EffectStep::PAUSE) << code;
    }
}

TEST(ClipCopyToPicture, KeepsOnlyThePartInsideThePicture) {
    struct Case {
        int x, y, width, height;
        BOOL drawn;
        RECT expected;
    };
    // Expected rectangles hold right and bottom edges, not sizes: x = -5 with width 12 ends at 7.
    // A copy that only touches an edge, such as x = -1 with width 1, draws nothing. In the row
    // with x = 2147483647 the sum x + width exceeds an int, and the answer must still be FALSE.
    const Case cases[] = {
        {0, 0, 10, 10, TRUE, {0, 0, 10, 10}},
        {-5, -1, 20, 2, TRUE, {0, 0, 10, 1}},
        {-5, 3, 12, 4, TRUE, {0, 3, 7, 7}},
        {8, 8, 10, 10, TRUE, {8, 8, 10, 10}},
        {10, 0, 1, 10, FALSE, {}},
        {0, 10, 10, 1, FALSE, {}},
        {-1, 0, 1, 10, FALSE, {}},
        {0, 0, 0, 10, FALSE, {}},
        {2147483647, 0, 2147483647, 1, FALSE, {}},
        {-2147483647, -2147483647, 2147483647, 2147483647, FALSE, {}},
    };
    for (const Case& c : cases) {
        RECT drawn = {};
        ASSERT_EQ(ClipCopyToPicture(c.x, c.y, c.width, c.height, 10, 10, &drawn), c.drawn) << c.x << "," << c.y;
        // The rectangle is compared only when something is drawn; its content after FALSE is left
        // open.
        if (c.drawn) {
            EXPECT_TRUE(::EqualRect(&drawn, &c.expected)) << drawn.left << "," << drawn.top << "," << drawn.right << ","
                                                          << drawn.bottom;
        }
    }
}

}  // namespace

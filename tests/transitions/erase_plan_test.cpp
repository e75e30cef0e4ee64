/*
 * Runs erase effects against a recording canvas instead of a window and inspects the fills and
 * pauses they issue. Erase produces the recording, and FilledPixels replays its fills on a grid to
 * show coverage, while other tests compare the raw steps. Codes 1 to 7 work in steps; the other
 * codes tested make one fill of the area. An erase must leave the whole area filled, even when a
 * pause raises the abort flag. The last test checks how the area itself is chosen.
 */
#include <gtest/gtest.h>

#include "saver/transitions/erase_plan.h"
#include "tests/transitions/coverage_grid.h"
#include "tests/transitions/recording_canvas.h"

namespace {

// With abortAtPause 0 the run is never interrupted, because the canvas counts its first pause as
// 1.
RecordingCanvas Erase(int code, const EraseArea& area, int abortAtPause = 0) {
    RecordingCanvas canvas(abortAtPause);
    PlanErase(code, area, canvas);
    return canvas;
}

// The pixels of a field of `width` × `height` window pixels that the recorded fills paint.
CoverageGrid FilledPixels(const RecordingCanvas& canvas, int width, int height) {
    // The grid clips fills at its own border, so it has to be larger than the area wherever a test
    // looks for paint outside it.
    CoverageGrid grid(width, height);
    for (const EffectStep& step : canvas.steps)
        if (step.kind == EffectStep::FILL)
            grid.Mark(step.a, step.b, step.c, step.d);
    return grid;
}

const EraseArea kAreas[] = {{0, 0, 800, 600}, {100, 50, 37, 23}, {3, 4, 23, 37}, {10, 10, 1, 1},
                            {10, 10, 2, 9},   {10, 10, 9, 2},    {0, 0, 64, 64}};

TEST(ErasePlan, EveryCodeFillsTheWholeArea) {
    for (int code = -1; code <= 13; ++code) {
        for (const EraseArea& a : kAreas) {
            const CoverageGrid filled = FilledPixels(Erase(code, a), 1300, 700);
            EXPECT_TRUE(filled.Covers(a.x, a.y, a.x + a.width, a.y + a.height))
                << "code " << code << " on " << a.width << "x" << a.height;
        }
    }
}

TEST(ErasePlan, NoneIsOneFillOfTheArea) {
    const RecordingCanvas canvas = Erase(0, {20, 30, 300, 200});
    EXPECT_EQ(canvas.steps, std::vector<EffectStep>{FillStep(20, 30, 320, 230)});
}

TEST(ErasePlan, CodesWithoutStepsAndNarrowStripesFillOnce) {
    for (int code : {8, 9, 10, 11, 12, 13, -1, -2147483647 - 1, 2147483647}) {
        const RecordingCanvas canvas = Erase(code, {0, 0, 100, 50});
        EXPECT_EQ(canvas.steps, std::vector<EffectStep>{FillStep(0, 0, 100, 50)}) << code;
    }
    // Stripes come in width / 2 slots, so widths 0 and 1 make none and the single fill takes over.
    for (int width : {0, 1}) {
        const RecordingCanvas canvas = Erase(7, {5, 5, width, 50});
        EXPECT_EQ(canvas.steps, std::vector<EffectStep>{FillStep(5, 5, 5 + width, 55)}) << width;
    }
}

TEST(ErasePlan, HorizontalsOnSixHundredRowsFillBelowTheArea) {
    const EraseArea a = {0, 0, 50, 600};
    const RecordingCanvas canvas = Erase(3, a);
    // Each of the 77 steps fills eight rows spaced 76 apart and then pauses. The lowest row is 76
    // + 7 * 76 = 608, so row 609 stays bare.
    ASSERT_EQ(canvas.steps.size(), 77u * 9);
    EXPECT_EQ(canvas.steps[8 * 9 + 7].b, 8 + 7 * 76);
    const CoverageGrid filled = FilledPixels(canvas, 50, 620);
    EXPECT_TRUE(filled.Covers(0, 0, 50, 609));
    EXPECT_FALSE(filled.At(0, 609));
}

TEST(ErasePlan, CaveInClosesFromTheEdges) {
    const RecordingCanvas canvas = Erase(5, {10, 20, 8, 6});
    // Four steps of column, column, row, row and a pause.
    ASSERT_EQ(canvas.steps.size(), 4u * 5);
    const std::vector<EffectStep> firstStep(canvas.steps.begin(), canvas.steps.begin() + 4);
    EXPECT_EQ(firstStep, (std::vector<EffectStep>{FillStep(10, 20, 11, 26), FillStep(17, 20, 18, 26),
                                                  FillStep(10, 20, 18, 21), FillStep(10, 25, 18, 26)}));
    // Step 3 starts at entry 15; its bottom row has moved up from 25 to 22.
    EXPECT_EQ(canvas.steps[15 + 3], FillStep(10, 22, 18, 23));
}

TEST(ErasePlan, CaveOutGrowsFromACentreBar) {
    const RecordingCanvas canvas = Erase(6, {0, 0, 800, 600});
    EXPECT_EQ(canvas.Count(EffectStep::FILL), 301);
    EXPECT_EQ(canvas.Count(EffectStep::PAUSE), 301);
    // The first bar covers x 300 to 500 and y 299 to 301, one pixel wider and taller than the
    // first copy that reveal code 5 makes at this size.
    EXPECT_EQ(canvas.steps.front(), FillStep(300, 299, 501, 302));
}

TEST(ErasePlan, VerticalStripesFillPastTheRightEdge) {
    const RecordingCanvas canvas = Erase(7, {0, 0, 800, 2});
    // On both rows 800 / 2 = 400 slots of 3 pixels reach up to x = 1200.
    EXPECT_EQ(canvas.Count(EffectStep::FILL), 2 * 400);
    const CoverageGrid filled = FilledPixels(canvas, 1300, 2);
    EXPECT_TRUE(filled.Covers(0, 0, 1200, 2));
    EXPECT_FALSE(filled.At(1200, 0));
}

TEST(ErasePlan, PauseCountsFollowThePace) {
    struct Case {
        int code;
        EraseArea area;
        int pauses;
    };
    // Codes 1 and 2 pause after every fourth line, 600 / 4 = 150; code 7 pauses after every 31
    // rows over two passes, 1200 / 31 = 38.
    const Case cases[] = {{1, {0, 0, 50, 600}, 150}, {2, {0, 0, 600, 50}, 150}, {7, {0, 0, 800, 600}, 38},
                          {3, {0, 0, 50, 600}, 77},  {4, {0, 0, 600, 50}, 77},  {5, {0, 0, 800, 600}, 301}};
    for (const Case& c : cases)
        EXPECT_EQ(Erase(c.code, c.area).Count(EffectStep::PAUSE), c.pauses) << "code " << c.code;
}

// An interrupted erase still leaves the whole area filled with the background.
TEST(ErasePlan, AbortFillsTheWholeAreaAtTheEnd) {
    const EraseArea a = {30, 40, 200, 100};
    for (int code = 1; code <= 7; ++code) {
        const RecordingCanvas canvas = Erase(code, a, 1);
        EXPECT_EQ(canvas.steps.back(), FillStep(30, 40, 230, 140)) << code;
        EXPECT_EQ(canvas.Count(EffectStep::PAUSE), 1) << code;
    }
    // Wipe Down stops after its fourth row.
    EXPECT_EQ(Erase(1, a, 1).steps.size(), 4u + 1 + 1);
}

TEST(ChooseEraseArea, BandSelectsTheArea) {
    const RECT client = {0, 0, 1024, 768};
    const EraseArea previous = {100, 120, 300, 200};
    struct Case {
        int band;
        EraseArea expected;
    };
    // Band 0 keeps the previous area. Otherwise the whole client is used, less a band taller than
    // 1 pixel at the bottom: 768 - 27 = 741. A band of 1 or a negative one takes nothing off.
    const Case cases[] = {{0, {100, 120, 300, 200}}, {1, {0, 0, 1024, 768}}, {27, {0, 0, 1024, 741}},
                          {2, {0, 0, 1024, 766}},    {-5, {0, 0, 1024, 768}}};
    for (const Case& c : cases) {
        const EraseArea area = ChooseEraseArea(c.band, previous, client);
        EXPECT_EQ(area.x, c.expected.x) << c.band;
        EXPECT_EQ(area.y, c.expected.y) << c.band;
        EXPECT_EQ(area.width, c.expected.width) << c.band;
        EXPECT_EQ(area.height, c.expected.height) << c.band;
    }
}

}  // namespace

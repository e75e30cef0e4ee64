#include <gtest/gtest.h>

#include "saver/ticker/ticker_scroll.h"

namespace {

TEST(TickerScroll, StepMovesOnePixelLeftAndWraps) {
    struct Case {
        int x, textWidth, bandWidth, charWidth;
        int next;
        int step = 1;
    };
    const Case cases[] = {
        {341, 400, 1024, 8, 340},
        {0, 400, 1024, 8, -1},
        {-399, 400, 1024, 8, -400},
        {-400, 400, 1024, 8, 623},     // -401 has left the band: the next copy takes over
        {-1499, 1500, 1024, 8, -1500},
        {-1500, 1500, 1024, 8, 119},   // a long line: -1501 + 1500 + 15 × 8
        {-1024, 1024, 1024, 8, -1},    // as wide as the band: repeats every band width
        {0, 0, 1024, 8, 1023},         // nothing to show still wraps instead of running away
        // At 192 DPI: two pixels a step in a band twice as wide, wrapping by the same rules.
        {341, 800, 2048, 16, 339, 2},
        {-799, 800, 2048, 16, -801 + 2048, 2},
        {-798, 800, 2048, 16, -800, 2},
        {-2999, 3000, 2048, 16, -3001 + 3000 + 15 * 16, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTickerX(c.x, c.textWidth, c.bandWidth, c.charWidth, c.step), c.next)
            << c.x << " T=" << c.textWidth << " step " << c.step;
}

TEST(TickerScroll, CopiesOfTheLine) {
    struct Case {
        int x, textWidth, bandWidth, charWidth;
        BOOL hasSecond;
        int second;
    };
    const Case cases[] = {
        {341, 400, 1024, 8, FALSE, 0},
        {0, 400, 1024, 8, FALSE, 0},
        {-1, 400, 1024, 8, TRUE, 1023},
        {-400, 400, 1024, 8, TRUE, 624},
        {-476, 1500, 1024, 8, FALSE, 0},  // x + 1500 = 1024: the end of the first copy is still at the edge
        {-477, 1500, 1024, 8, TRUE, 1143},
        {-1500, 1500, 1024, 8, TRUE, 120},
        {-10, 1024, 1024, 8, TRUE, 1014},
    };
    for (const Case& c : cases) {
        const TickerCopies copies = PlaceTickerCopies(c.x, c.textWidth, c.bandWidth, c.charWidth);
        EXPECT_EQ(copies.first, c.x);
        EXPECT_EQ(copies.hasSecond, c.hasSecond) << c.x << " T=" << c.textWidth;
        if (c.hasSecond) {
            EXPECT_EQ(copies.second, c.second) << c.x << " T=" << c.textWidth;
        }
    }
}

// However long it runs, some copy of the line covers the band's left edge or enters from
// its right, so the band never runs empty for longer than the gap after a long line.
TEST(TickerScroll, ScrollingNeverLosesTheLine) {
    for (int textWidth : {400, 1024, 1500, 5000}) {
        int x = 1024 / 3;
        for (int step = 0; step < 20000; ++step) {
            x = ScrollTickerX(x, textWidth, 1024, 8, 1);
            ASSERT_GE(x, -textWidth) << textWidth;
            ASSERT_LT(x, 1024 + 15 * 8) << textWidth;
        }
    }
}

TEST(TickerScroll, StillTextIsDrawnWhenItChangesOrIsForced) {
    EXPECT_FALSE(StillTickerNeedsDrawing("1:30 PM ", "1:30 PM ", FALSE));
    EXPECT_TRUE(StillTickerNeedsDrawing("1:30 PM ", "1:30 PM ", TRUE));
    EXPECT_TRUE(StillTickerNeedsDrawing("1:31 PM ", "1:30 PM ", FALSE));
    EXPECT_TRUE(StillTickerNeedsDrawing("photo ", "Photo ", FALSE));
    EXPECT_TRUE(StillTickerNeedsDrawing("", "x", FALSE));
}

TEST(TickerScroll, BandSitsAtTheBottomOfTheDesktop) {
    const RECT band = TickerBandRect(RECT{0, 0, 1024, 768}, 27);
    EXPECT_EQ(band.left, 0);
    EXPECT_EQ(band.top, 741);
    EXPECT_EQ(band.right, 1024);
    EXPECT_EQ(band.bottom, 768);
}

}  // namespace

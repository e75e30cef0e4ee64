/*
 * Checks the integer arithmetic that places a picture on the screen: its drawn size, its reduced
 * size in the preview, its position, its floating movement and the strips to repaint after a move.
 * MaximumSize limits the configured maxima to the desktop, and its result feeds DrawnSize, whose
 * result feeds PreviewSize or CentredPosition. FloatStep takes a state and returns the next one,
 * so a path is a loop over its own result. Expected values are exact because the rounding
 * direction is part of the behaviour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "saver/core/picture_geometry.h"
#include "saver/core/random.h"

namespace {

// The maxima are the configured ones before any limit is applied; the desktop rectangle is what
// limits them.
struct SizeCase {
    const char* what;
    PictureSize image;
    int maxWidth, maxHeight;
    RECT desktop;
    BOOL stretch;
    PictureSize expected;
};

const RECT kScreen = {0, 0, 1024, 768};
// The same screen with its lowest 20 rows left to the ticker.
const RECT kScreenWithBand = {0, 0, 1024, 748};

// The tighter side sets the scale and the other side is rounded down. For 2000 by 1000 the width
// becomes 819 and the height 409.5, hence 409. For 400 by 300 stretched, the height becomes 614
// and the width 818.67, hence 818. Without stretch a picture is reduced but not enlarged. Maxima
// of zero or less mean the size of the screen.
const SizeCase kSizeCases[] = {
    {"too large, width-limited", {2000, 1000}, 819, 614, kScreen, FALSE, {819, 409}},
    {"small without stretch keeps its size", {400, 300}, 819, 614, kScreen, FALSE, {400, 300}},
    {"small with stretch, height-limited", {400, 300}, 819, 614, kScreen, TRUE, {818, 614}},
    {"small with stretch, width-limited", {400, 100}, 819, 614, kScreen, TRUE, {819, 204}},
    {"too tall, height-limited", {600, 1200}, 819, 614, kScreen, FALSE, {307, 614}},
    {"ticker band caps MaxHeight 760 at 748", {600, 1200}, 1024, 760, kScreenWithBand, FALSE, {374, 748}},
    {"MaxWidth beyond the screen is capped", {3000, 100}, 5000, 614, kScreen, FALSE, {1024, 34}},
    {"MaxWidth 0 falls back to the screen", {3000, 100}, 0, 614, kScreen, FALSE, {1024, 34}},
    {"negative maxima fall back to the screen", {2048, 1536}, -5, -7, kScreen, FALSE, {1024, 768}},
    {"exactly the maximum is not too large", {819, 614}, 819, 614, kScreen, FALSE, {819, 614}},
    {"band taller than the screen leaves one pixel", {100, 100}, 819, 614, {0, 0, 1024, -20}, FALSE, {1, 1}},
};

TEST(PictureGeometry, DrawnSizeTable) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.what);
        const PictureSize drawn = DrawnSize(c.image, MaximumSize(c.maxWidth, c.maxHeight, c.desktop), c.stretch);
        EXPECT_EQ(drawn.width, c.expected.width);
        EXPECT_EQ(drawn.height, c.expected.height);
    }
}

TEST(PictureGeometry, MaxHeightIsCappedByTheBandEdge) {
    const PictureSize maximum = MaximumSize(819, 760, kScreenWithBand);
    EXPECT_EQ(maximum.width, 819);
    EXPECT_EQ(maximum.height, 748);
}

TEST(PictureGeometry, PreviewScalesByTheHeightRatioAndCentres) {
    const PictureSize full = DrawnSize({800, 600}, MaximumSize(819, 614, kScreen), FALSE);
    // The 800 by 600 picture fits and is not resized. Both sides are then scaled by 112 / 768:
    // 116.67 becomes 116 and 87.5 becomes 87.
    const PictureSize mini = PreviewSize(full, 112, 768);
    EXPECT_EQ(mini.width, 116);
    EXPECT_EQ(mini.height, 87);
    const PicturePoint corner = CentredPosition({0, 0, 152, 112}, mini);
    EXPECT_EQ(corner.x, 76 - 58);
    EXPECT_EQ(corner.y, 56 - 43);
}

TEST(PictureGeometry, PreviewMultipliesBeforeItDivides) {
    // 618 x 112 / 721 is exactly 96; the ratio 112 / 721 taken first gives 95.999...
    const PictureSize mini = PreviewSize({824, 618}, 112, 721);
    EXPECT_EQ(mini.height, 96);
    EXPECT_EQ(mini.width, 128);
}

TEST(PictureGeometry, PreviewOfAnEmptyDesktopLeavesTheSize) {
    // The desktop height is the divisor of the scale, so a height of 0 has to be caught before the
    // division.
    const PictureSize mini = PreviewSize({300, 200}, 112, 0);
    EXPECT_EQ(mini.width, 300);
    EXPECT_EQ(mini.height, 200);
}

TEST(PictureGeometry, CentringTruncatesEachHalf) {
    const PicturePoint corner = CentredPosition({0, 0, 1024, 748}, {819, 409});
    // The halves are taken one by one: 512 - 409 is 103, where half of the difference, 205 / 2,
    // would give 102.
    EXPECT_EQ(corner.x, 512 - 409);
    EXPECT_EQ(corner.y, 374 - 204);
}

TEST(PictureGeometry, FloatFromTheCentreMovesDownRightOnePixelPerTick) {
    const RECT client = {0, 0, 200, 100};
    const PictureSize drawn = {50, 40};
    // The start is 75,30 with both directions positive. Ten ticks lead to 85,40, well before the
    // turning points at 150 and 60, so no bounce disturbs the count.
    FloatState state = {CentredPosition(client, drawn), 1, 1};
    for (int tick = 1; tick <= 10; ++tick) {
        const PicturePoint before = state.position;
        state = FloatStep(state, 1, drawn, client);
        EXPECT_EQ(state.position.x, before.x + 1);
        EXPECT_EQ(state.position.y, before.y + 1);
    }
}

TEST(PictureGeometry, FloatBouncesAndStaysInsideTheClient) {
    const RECT client = {0, 0, 200, 100};
    const PictureSize drawn = {50, 40};
    FloatState state = {CentredPosition(client, drawn), 1, 1};
    bool bouncedRight = false, bouncedBottom = false, bouncedLeft = false, bouncedTop = false;
    // Enough ticks for all four bounces: the way across is 150 pixels horizontally and 60
    // vertically.
    for (int tick = 0; tick < 1000; ++tick) {
        const FloatState before = state;
        state = FloatStep(state, 1, drawn, client);
        ASSERT_GE(state.position.x, 0);
        ASSERT_GE(state.position.y, 0);
        ASSERT_LE(state.position.x + drawn.width, client.right);
        ASSERT_LE(state.position.y + drawn.height, client.bottom);
        // A bounce must not make the picture jump, so the limit of one pixel per tick holds on the
        // turning tick too.
        ASSERT_LE(std::abs(state.position.x - before.position.x), 1);
        ASSERT_LE(std::abs(state.position.y - before.position.y), 1);
        // The turning points are 200 - 50 = 150 and 100 - 40 = 60. The direction changes on the
        // tick that brings the picture to the edge, so the position is read after the step.
        if (before.dx > 0 && state.dx < 0) { bouncedRight = true; EXPECT_EQ(state.position.x, 150); }
        if (before.dx < 0 && state.dx > 0) { bouncedLeft = true; EXPECT_EQ(state.position.x, 0); }
        if (before.dy > 0 && state.dy < 0) { bouncedBottom = true; EXPECT_EQ(state.position.y, 60); }
        if (before.dy < 0 && state.dy > 0) { bouncedTop = true; EXPECT_EQ(state.position.y, 0); }
    }
    EXPECT_TRUE(bouncedRight && bouncedBottom && bouncedLeft && bouncedTop);
}

TEST(PictureGeometry, FloatOfAPictureFillingTheWidthStaysOnThatAxis) {
    const RECT client = {0, 0, 200, 100};
    FloatState state = {{0, 10}, 1, 1};
    for (int tick = 0; tick < 50; ++tick) {
        // A width of 200 in a client of 200 leaves no room to move, so x has to stay at 0 although
        // the direction is not zero.
        state = FloatStep(state, 1, {200, 40}, client);
        EXPECT_EQ(state.position.x, 0);
    }
}

TEST(PictureGeometry, FloatOfAPictureLargerThanTheClientDoesNotRunAway) {
    const RECT client = {0, 0, 100, 80};
    // The starting point is the centred position of a picture twice as large as the client.
    FloatState state = {{-50, -40}, 1, 1};
    for (int tick = 0; tick < 50; ++tick) state = FloatStep(state, 1, {200, 160}, client);
    // The limit is the client size minus the picture size, 100 - 200 and 80 - 160, which lines up
    // the right and bottom edges.
    EXPECT_EQ(state.position.x, -100);
    EXPECT_EQ(state.position.y, -80);
}

TEST(PictureGeometry, RandomCornersKeepThePictureInside) {
    const RECT client = {0, 0, 1024, 748};
    const PictureSize drawn = {819, 409};
    // The pairs include both ends of the random range, where an error of one pixel would show.
    for (int r : {0, 1, 16383, 32766, 32767}) {
        for (int s : {0, 2, 20000, 32767}) {
            const PicturePoint corner = RandomCorner(r, s, drawn, client);
            EXPECT_GE(corner.x, 0);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.x + drawn.width, client.right);
            EXPECT_LE(corner.y + drawn.height, client.bottom);
        }
    }
    // The largest random number reaches the last possible corner, so the picture can touch the
    // right and bottom edges.
    const PicturePoint last = RandomCorner(RANDOM_MAX, RANDOM_MAX, drawn, client);
    EXPECT_EQ(last.x, 1024 - 819);
    EXPECT_EQ(last.y, 748 - 409);
    const PicturePoint half = RandomCorner(16384, 0, drawn, client);
    // The free width of 205 is multiplied first and divided afterwards: 3358720 / 32767 gives 102.
    // The first random number acts on x and the second on y.
    EXPECT_EQ(half.x, 16384 * 205 / 32767);
    EXPECT_EQ(half.y, 0);
}

// The first strip is the upright one beside the new picture, the second the flat one above or
// below it.
struct StripCase {
    const char* what;
    PicturePoint previous, current;
    RECT first, second;
};

// The picture is 50 by 40. Moving from 10,20 to 13,18 uncovers columns 10 to 12 and the rows from
// 58 on. The first strip ends at 61, one row past the old bottom edge of 60, as does the second
// after a move up. That is why "no move" gives an upright strip of no width but a flat one of one
// row.
const StripCase kStripCases[] = {
    {"right and up", {10, 20}, {13, 18}, {10, 20, 13, 61}, {13, 58, 60, 61}},
    {"right and down", {10, 20}, {13, 22}, {10, 20, 13, 61}, {13, 20, 60, 22}},
    {"left and up", {10, 20}, {7, 18}, {57, 20, 60, 61}, {10, 58, 57, 61}},
    {"left and down", {10, 20}, {7, 22}, {57, 20, 60, 61}, {10, 20, 57, 22}},
    {"no move", {10, 20}, {10, 20}, {10, 20, 10, 61}, {10, 60, 60, 61}},
};

TEST(PictureGeometry, UncoveredStripsTable) {
    for (const StripCase& c : kStripCases) {
        SCOPED_TRACE(c.what);
        const UncoveredStrips strips = StripsUncovered(c.previous, c.current, {50, 40});
        // EqualRect compares the four coordinates, so even an empty strip has to have the listed
        // ones.
        EXPECT_TRUE(EqualRect(&strips.first, &c.first));
        EXPECT_TRUE(EqualRect(&strips.second, &c.second));
    }
}

// Every pixel of the old picture is either under the new one or in a strip, and no strip
// touches the new picture.
TEST(PictureGeometry, StripsLeaveNoTrailAndSpareThePicture) {
    const PictureSize drawn = {30, 20};
    const PicturePoint previous = {100, 100};
    // The moves go beyond the 30 by 20 size of the picture, so the old and new positions also
    // occur without any overlap, where the strips must cover the old picture entirely.
    for (int dx = -40; dx <= 40; dx += 3) {
        for (int dy = -30; dy <= 30; dy += 3) {
            const PicturePoint current = {previous.x + dx, previous.y + dy};
            const UncoveredStrips strips = StripsUncovered(previous, current, drawn);
            const RECT picture = {current.x, current.y, current.x + drawn.width, current.y + drawn.height};
            RECT overlap;
            ASSERT_FALSE(IntersectRect(&overlap, &strips.first, &picture)) << dx << "," << dy;
            ASSERT_FALSE(IntersectRect(&overlap, &strips.second, &picture)) << dx << "," << dy;
            // The loops stop before the right and bottom edges, just as PtInRect leaves those
            // edges out.
            for (int y = previous.y; y < previous.y + drawn.height; ++y) {
                for (int x = previous.x; x < previous.x + drawn.width; ++x) {
                    const POINT p = {x, y};
                    ASSERT_TRUE(PtInRect(&picture, p) || PtInRect(&strips.first, p) || PtInRect(&strips.second, p))
                        << "trail at " << x << "," << y << " after a move of " << dx << "," << dy;
                }
            }
        }
    }
}

// A monitor beside the primary gets the same share of its own size; the primary keeps the
// configured maximum exactly, and 0 (no limit) stays 0.
TEST(PictureGeometry, ShareOfPrimaryTable) {
    // The share is maximum * monitor / primary, rounded down: 819 * 800 / 1024 is 639.84 and gives
    // 639. A primary size of 0 cannot divide, so the maximum is returned unchanged, as are
    // negative values. In the last row the result of 3750000000 is too large for an int and is
    // held at 2147483647.
    const struct {
        int maximum, monitor, primary, expected;
    } cases[] = {
        {819, 800, 1024, 639},  {614, 600, 768, 479}, {819, 1024, 1024, 819},
        {777, 1920, 1024, 1456}, {0, 800, 1024, 0},    {-5, 800, 1024, -5},
        {819, 800, 0, 819},      {2000000000, 1920, 1024, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareOfPrimary(c.maximum, c.monitor, c.primary), c.expected)
            << c.maximum << " " << c.monitor << "/" << c.primary;
}

}  // namespace

#include <gtest/gtest.h>

#include "tests/support/photo_fixtures.h"
#include "tools/photos/making/orientation_turn.h"

namespace {

// A 3 × 2 picture whose every pixel differs.
RgbPicture Turned(const RgbPicture& stored, int orientation) {
    RgbPicture upright;
    TurnUpright(stored, orientation, &upright);
    return upright;
}

// The 18 bytes count from 0 to 17, so a swapped pixel and a swapped colour channel both show.
RgbPicture Numbered() {
    RgbPicture picture = FlatPicture(3, 2, 0, 0, 0);
    for (size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = static_cast<BYTE>(i);
    return picture;
}

TEST(OrientationTurn, EveryOrientationGivesBackTheUprightPicture) {
    const RgbPicture upright = Numbered();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // Orientations 5 to 8 exchange the sides: the stored picture is then 2 by 3 and must come
        // back as 3 by 2.
        const RgbPicture turned = Turned(StoreTurned(upright, orientation), orientation);
        EXPECT_EQ(turned.width, 3) << orientation;
        EXPECT_EQ(turned.height, 2) << orientation;
        EXPECT_EQ(turned.rgb, upright.rgb) << orientation;
    }
}

TEST(OrientationTurn, AQuarterTurnStoredPictureIsTurnedClockwise) {
    // Orientation 6: the stored picture must be turned a quarter clockwise, so its first
    // column read bottom to top becomes the top row.
    RgbPicture stored = FlatPicture(2, 3, 0, 0, 0);
    // Only the first channel carries the pixel's number, hence the step of 3 here and in the
    // comparison below.
    for (int i = 0; i < 6; ++i) stored.rgb[static_cast<size_t>(i) * 3] = static_cast<BYTE>(i + 1);  // 1 2 / 3 4 / 5 6
    const RgbPicture upright = Turned(stored, 6);
    ASSERT_EQ(upright.width, 3);
    ASSERT_EQ(upright.height, 2);
    const int expected[6] = {5, 3, 1, 6, 4, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(upright.rgb[static_cast<size_t>(i) * 3], expected[i]) << i;
}

TEST(OrientationTurn, OtherValuesLeaveThePictureAsItIs) {
    const RgbPicture upright = Numbered();
    for (int orientation : {0, 9, -1, 255}) EXPECT_EQ(Turned(upright, orientation).rgb, upright.rgb) << orientation;
}

}  // namespace

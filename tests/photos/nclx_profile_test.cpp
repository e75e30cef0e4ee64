#include <gtest/gtest.h>

#include "tools/photos/pixels/colour_profile.h"
#include "tools/photos/pixels/nclx_profile.h"

namespace {

constexpr NclxColours kSrgb = {0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.3290f, 13};
constexpr NclxColours kDisplayP3 = {0.680f, 0.320f, 0.265f, 0.690f, 0.150f, 0.060f, 0.3127f, 0.3290f, 13};

TEST(NclxProfile, SrgbColoursNeedNoProfile) {
    for (int transfer : {1, 2, 6, 13, 14, 15, 16, 18}) {
        NclxColours colours = kSrgb;
        colours.transfer = transfer;
        EXPECT_TRUE(NclxIccProfile(colours).empty()) << transfer;
    }
    NclxColours linear = kSrgb;
    linear.transfer = 8;
    EXPECT_FALSE(NclxIccProfile(linear).empty());
    // Starts from Display P3, which does get a profile, so the empty result must come from the
    // chromaticity of 1.5, as no real colour exceeds 1.
    NclxColours nonsense = kDisplayP3;
    nonsense.greenX = 1.5f;
    EXPECT_TRUE(NclxIccProfile(nonsense).empty());
}

TEST(NclxProfile, DisplayP3BecomesSrgbAsThePublishedMatrixSays) {
    RgbPicture picture;
    picture.width = 1;
    picture.height = 1;
    picture.rgb = {180, 120, 60};
    SrgbConverter converter;
    ASSERT_EQ(converter.Convert(NclxIccProfile(kDisplayP3), &picture), ProfileResult::Converted);
    // By the P3-to-sRGB matrix on linear values: 190.3, 117.3, 44.7.
    EXPECT_NEAR(picture.rgb[0], 190, 2);
    EXPECT_NEAR(picture.rgb[1], 117, 2);
    EXPECT_NEAR(picture.rgb[2], 45, 2);
}

}  // namespace

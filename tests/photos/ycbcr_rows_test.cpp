#include <gtest/gtest.h>

#include <vector>

#include "tools/photos/pixels/ycbcr_rows.h"

namespace {
constexpr Chromaticities kDisplayP3 = {{0.680f, 0.320f}, {0.265f, 0.690f}, {0.150f, 0.060f}, {0.3127f, 0.3290f}};

// One pixel of 8 bits in 4:4:4.
std::vector<int> Convert8(BYTE y, BYTE cb, BYTE cr, const YCbCrMatrix& matrix) {
    YCbCrPlanes planes;
    planes.width = planes.height = 1;
    const BYTE samples[3] = {y, cb, cr};
    for (int c = 0; c < 3; ++c) {
        planes.plane[c] = &samples[c];
        planes.stride[c] = 1;
    }
    BYTE rgb[3];
    YCbCrRows(planes, matrix).RowToRgb8(0, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

TEST(YCbCrRows, ColoursOfEachMatrixAndRange) {
    const struct {
        int matrix;
        bool fullRange;
        BYTE y, cb, cr;
        std::vector<int> rgb;
    } cases[] = {
        {6, true, 76, 85, 255, {254, 0, 0}},       // BT.601 red
        {6, true, 255, 128, 128, {255, 255, 255}},
        {1, false, 16, 128, 128, {0, 0, 0}},       // BT.709, limited range: black and white
        {1, false, 235, 128, 128, {255, 255, 255}},
        {1, false, 63, 102, 240, {255, 0, 0}},     // BT.709 red
        {2, true, 76, 85, 255, {254, 0, 0}},       // unspecified: BT.601
        {12, true, 128, 128, 128, {128, 128, 128}},  // from Display P3's primaries
        {0, true, 10, 20, 30, {30, 10, 20}},       // GBR: green, blue, red as stored
        {0, false, 0, 255, 128, {126, 16, 234}},
        {8, true, 100, 110, 150, {140, 82, 96}},   // YCgCo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.matrix);
        const std::vector<int> rgb = Convert8(c.y, c.cb, c.cr, MatrixFor(c.matrix, kDisplayP3, c.fullRange));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rgb[i], c.rgb[i], 1) << "channel " << i;
    }
}

TEST(YCbCrRows, EachChromaSampleCoversItsLumaSamplesFromTheCropOn) {
    // 4:2:0 of 4x4: chroma 2x2, each value telling its column and row; the picture starts
    // at (1, 1), so its first column shares chroma with the column left of it.
    const BYTE luma[16] = {128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128};
    const BYTE cb[4] = {128, 128, 128, 128};
    const BYTE cr[4] = {100, 150, 200, 250};
    YCbCrPlanes planes;
    planes.width = planes.height = 3;
    planes.left = planes.top = 1;
    planes.shiftX = planes.shiftY = 1;
    planes.plane[0] = luma;
    planes.stride[0] = 4;
    planes.plane[1] = cb;
    planes.plane[2] = cr;
    planes.stride[1] = planes.stride[2] = 2;
    const YCbCrRows rows(planes, MatrixFor(0, kDisplayP3, true));  // red is Cr as stored
    const BYTE expected[3][3] = {{100, 150, 150}, {200, 250, 250}, {200, 250, 250}};
    for (int y = 0; y < 3; ++y) {
        BYTE rgb[9];
        rows.RowToRgb8(y, rgb);
        for (int x = 0; x < 3; ++x) EXPECT_EQ(rgb[x * 3], expected[y][x]) << x << "," << y;
    }
}

TEST(YCbCrRows, DeepSamplesSpanTheSixteenBitRange) {
    const uint16_t samples[3][2] = {{1023, 0}, {512, 512}, {512, 512}};
    YCbCrPlanes planes;
    planes.width = 2;
    planes.height = 1;
    planes.bits = 10;
    for (int c = 0; c < 3; ++c) {
        planes.plane[c] = reinterpret_cast<const BYTE*>(samples[c]);
        planes.stride[c] = sizeof samples[c];
    }
    uint16_t rgb[6];
    YCbCrRows(planes, MatrixFor(6, kDisplayP3, true)).RowToRgb16(0, rgb);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(rgb[c], 65535) << c;
        EXPECT_EQ(rgb[3 + c], 0) << c;
    }
}
}  // namespace

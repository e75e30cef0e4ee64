#include <gtest/gtest.h>

#include "tools/photos/heif/avcodec_frame_planes.h"

// The pixel formats libavcodec's HEVC decoder gives, and some it never does, against what
// the import's decoder hands on (natively, with Debian's libavutil describing the formats).

namespace {

struct Layout {
    AVPixelFormat format;
    bool handedOn;
    heif_chroma chroma;
    int bits, planes;
    int chromaWidth, chromaHeight;  // of a 5x3 picture
};

const Layout kLayouts[] = {
    {AV_PIX_FMT_YUV420P, true, heif_chroma_420, 8, 3, 3, 2},
    {AV_PIX_FMT_YUVJ420P, true, heif_chroma_420, 8, 3, 3, 2},  // full range, as HEVC's decoder names it
    {AV_PIX_FMT_YUV422P10LE, true, heif_chroma_422, 10, 3, 3, 3},
    {AV_PIX_FMT_YUV444P12LE, true, heif_chroma_444, 12, 3, 5, 3},
    {AV_PIX_FMT_GBRP, true, heif_chroma_444, 8, 3, 5, 3},  // 4:4:4 coded without a matrix
    {AV_PIX_FMT_GRAY8, true, heif_chroma_monochrome, 8, 1, 0, 0},
    {AV_PIX_FMT_GRAY10LE, true, heif_chroma_monochrome, 10, 1, 0, 0},
    {AV_PIX_FMT_YUV420P16BE, false, heif_chroma_undefined, 0, 0, 0, 0},  // big-endian samples
    {AV_PIX_FMT_NV12, false, heif_chroma_undefined, 0, 0, 0, 0},         // chroma interleaved in one plane
    {AV_PIX_FMT_P010LE, false, heif_chroma_undefined, 0, 0, 0, 0},       // samples shifted within their two bytes
    {AV_PIX_FMT_YUVA420P, false, heif_chroma_undefined, 0, 0, 0, 0},     // alpha
    {AV_PIX_FMT_YUV410P, false, heif_chroma_undefined, 0, 0, 0, 0},      // chroma a quarter wide
    {AV_PIX_FMT_RGB24, false, heif_chroma_undefined, 0, 0, 0, 0},        // interleaved
};

TEST(AvcodecFramePlanes, EachLayoutIsHandedOnWithItsChromaAndDepthOrRefused) {
    static BYTE samples[3][64] = {};
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(av_get_pix_fmt_name(layout.format));
        AVFrame frame = {};
        frame.format = layout.format;
        frame.width = 5;
        frame.height = 3;
        for (int c = 0; c < 3; ++c) {
            frame.data[c] = samples[c];
            frame.linesize[c] = 16;
        }
        frame.color_primaries = AVCOL_PRI_SMPTE432;
        frame.color_trc = AVCOL_TRC_IEC61966_2_1;
        frame.colorspace = AVCOL_SPC_BT470BG;
        frame.color_range = AVCOL_RANGE_JPEG;
        DecodedPlanes planes;
        ASSERT_EQ(FramePlanes(frame, av_pix_fmt_desc_get(layout.format), &planes), layout.handedOn);
        if (!layout.handedOn) continue;
        EXPECT_EQ(planes.chroma, layout.chroma);
        EXPECT_EQ(planes.bits, layout.bits);
        ASSERT_EQ(planes.planes, layout.planes);
        EXPECT_EQ(planes.width[0], 5);
        EXPECT_EQ(planes.height[0], 3);
        for (int c = 0; c < planes.planes; ++c) {
            EXPECT_EQ(planes.plane[c], samples[c]);
            EXPECT_EQ(planes.stride[c], 16);
        }
        if (layout.planes == 3) {
            EXPECT_EQ(planes.width[1], layout.chromaWidth);
            EXPECT_EQ(planes.height[2], layout.chromaHeight);
        }
        EXPECT_EQ(planes.primaries, 12);
        EXPECT_EQ(planes.transfer, 13);
        EXPECT_EQ(planes.matrix, 5);
        EXPECT_TRUE(planes.fullRange);
    }
}

TEST(AvcodecFramePlanes, AFrameWithoutAPictureOrAFormatIsRefused) {
    static BYTE samples[64] = {};
    AVFrame frame = {};
    frame.format = AV_PIX_FMT_YUV420P;
    frame.width = 0;
    frame.height = 3;
    for (int c = 0; c < 3; ++c) frame.data[c] = samples;
    DecodedPlanes planes;
    EXPECT_FALSE(FramePlanes(frame, av_pix_fmt_desc_get(AV_PIX_FMT_YUV420P), &planes));
    frame.width = 5;
    EXPECT_FALSE(FramePlanes(frame, nullptr, &planes));
    frame.data[2] = nullptr;
    EXPECT_FALSE(FramePlanes(frame, av_pix_fmt_desc_get(AV_PIX_FMT_YUV420P), &planes));
}

}  // namespace

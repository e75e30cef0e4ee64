#include "tools/photos/heif/avcodec_frame_planes.h"

namespace {
constexpr uint64_t kUnusualLayout = AV_PIX_FMT_FLAG_BE | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM |
                                    AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_BAYER |
                                    AV_PIX_FMT_FLAG_FLOAT;

bool ChromaOf(const AVPixFmtDescriptor& format, heif_chroma* chroma) {
    if (format.nb_components == 1) {
        *chroma = heif_chroma_monochrome;
        return true;
    }
    if (format.nb_components != 3 || !(format.flags & AV_PIX_FMT_FLAG_PLANAR)) return false;
    const int x = format.log2_chroma_w, y = format.log2_chroma_h;
    if (x == 0 && y == 0) *chroma = heif_chroma_444;
    else if (x == 1 && y == 0) *chroma = heif_chroma_422;
    else if (x == 1 && y == 1) *chroma = heif_chroma_420;
    else return false;
    return true;
}
}

bool FramePlanes(const AVFrame& frame, const AVPixFmtDescriptor* format, DecodedPlanes* planes) {
    heif_chroma chroma = heif_chroma_undefined;
    if (!format || (format->flags & kUnusualLayout) || !ChromaOf(*format, &chroma)) return false;
    const int bits = format->comp[0].depth;
    if (bits < 8 || bits > 16 || frame.width < 1 || frame.height < 1) return false;
    DecodedPlanes decoded;
    decoded.chroma = chroma;
    decoded.bits = bits;
    decoded.planes = format->nb_components;
    for (int c = 0; c < decoded.planes; ++c) {
        // One sample a plane, of one or two bytes as the depth needs.
        const AVComponentDescriptor& component = format->comp[c];
        if (component.depth != bits || component.offset != 0 || component.shift != 0 ||
            component.step != (bits > 8 ? 2 : 1) || !frame.data[c])
            return false;
        const int shiftX = c == 0 ? 0 : format->log2_chroma_w, shiftY = c == 0 ? 0 : format->log2_chroma_h;
        decoded.plane[c] = frame.data[c];
        decoded.stride[c] = frame.linesize[c];
        decoded.width[c] = -((-frame.width) >> shiftX);
        decoded.height[c] = -((-frame.height) >> shiftY);
    }
    decoded.primaries = frame.color_primaries;
    decoded.transfer = frame.color_trc;
    decoded.matrix = frame.colorspace;
    decoded.fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    *planes = decoded;
    return true;
}

#include "tools/photos/pixels/ycbcr_rows.h"

#include <cstring>

#include "tools/photos/pixels/colour_planes.h"

namespace {
constexpr int kIdentityMatrix = 0;  // GBR: the planes hold green, blue and red
constexpr int kYCgCoMatrix = 8;
// Limited range spans 219 (luma) and 224 (chroma) steps of 256.
constexpr float kLimitedLumaScale = 1.1689f;
constexpr float kLimitedChromaScale = 1.1429f;

struct KrKb {
    float kr = 0, kb = 0;
};

KrKb KrKbFor(int matrix, const Chromaticities& p) {
    KrKb k;
    switch (matrix) {
    case 1: k = {0.2126f, 0.0722f}; break;
    case 4: k = {0.30f, 0.11f}; break;
    case 5:
    case 6: k = {0.299f, 0.114f}; break;
    case 7: k = {0.212f, 0.087f}; break;
    case 9:
    case 10: k = {0.2627f, 0.0593f}; break;
    case 12:
    case 13: {
        // Derived from the primaries' chromaticities (H.273, equations 39 and 40).
        const float zr = 1 - (p.red[0] + p.red[1]), zg = 1 - (p.green[0] + p.green[1]),
                    zb = 1 - (p.blue[0] + p.blue[1]), zw = 1 - (p.white[0] + p.white[1]);
        const float denom = p.white[1] * (p.red[0] * (p.green[1] * zb - p.blue[1] * zg) +
                                          p.green[0] * (p.blue[1] * zr - p.red[1] * zb) +
                                          p.blue[0] * (p.red[1] * zg - p.green[1] * zr));
        if (denom == 0.0f) break;
        k.kr = (p.red[1] * (p.white[0] * (p.green[1] * zb - p.blue[1] * zg) +
                            p.white[1] * (p.blue[0] * zg - p.green[0] * zb) +
                            zw * (p.green[0] * p.blue[1] - p.blue[0] * p.green[1]))) /
               denom;
        k.kb = (p.blue[1] * (p.white[0] * (p.red[1] * zg - p.green[1] * zr) +
                             p.white[1] * (p.green[0] * zr - p.red[0] * zg) +
                             zw * (p.red[0] * p.green[1] - p.green[0] * p.red[1]))) /
               denom;
        break;
    }
    default: break;
    }
    return k;
}

unsigned Clip(long value, unsigned largest) {
    if (value < 0) return 0;
    return value > static_cast<long>(largest) ? largest : static_cast<unsigned>(value);
}

unsigned Rounded(float value, unsigned largest) { return Clip(static_cast<long>(value + 0.5f), largest); }

unsigned SampleAt(const BYTE* row, int x, int bits) {
    if (bits <= 8) return row[x];
    uint16_t value;
    std::memcpy(&value, row + static_cast<size_t>(x) * 2, sizeof(value));
    return value;
}
}

YCbCrMatrix MatrixFor(int matrix, const Chromaticities& primaries, bool fullRange) {
    YCbCrMatrix result;
    result.matrix = matrix;
    result.fullRange = fullRange;
    const KrKb k = KrKbFor(matrix, primaries);
    if (k.kr == 0 && k.kb == 0) return result;
    result.rCr = 2 * (-k.kr + 1);
    result.gCb = 2 * k.kb * (-k.kb + 1) / (k.kb + k.kr - 1);
    result.gCr = 2 * k.kr * (-k.kr + 1) / (k.kb + k.kr - 1);
    result.bCb = 2 * (-k.kb + 1);
    return result;
}

YCbCrRows::YCbCrRows(const YCbCrPlanes& planes, const YCbCrMatrix& matrix) : m_planes(planes), m_matrix(matrix) {
    if (planes.bits != 8) return;
    m_rCr.resize(256);
    m_gCb.resize(256);
    m_gCr.resize(256);
    m_bCb.resize(256);
    m_luma.resize(256);
    for (int v = 0; v < 256; ++v) {
        float luma = static_cast<float>(v), chroma = static_cast<float>(v - 128);
        if (!matrix.fullRange) {
            luma = (luma - 16.0f) * kLimitedLumaScale;
            chroma = chroma * kLimitedChromaScale;
        }
        m_luma[v] = luma;
        m_rCr[v] = matrix.rCr * chroma;
        m_gCb[v] = matrix.gCb * chroma;
        m_gCr[v] = matrix.gCr * chroma;
        m_bCb[v] = matrix.bCb * chroma;
    }
}

void YCbCrRows::Pixel(unsigned luma, unsigned cb, unsigned cr, unsigned rgb[3]) const {
    const int bits = m_planes.bits;
    const unsigned largest = (1u << bits) - 1;
    const int half = 1 << (bits - 1);
    if (m_matrix.matrix == kIdentityMatrix) {
        const unsigned stored[3] = {cr, luma, cb};
        for (int c = 0; c < 3; ++c)
            rgb[c] = m_matrix.fullRange ? stored[c] : ((stored[c] * 219 + 128) >> 8) + (16u << (bits - 8));
        return;
    }
    if (m_matrix.matrix == kYCgCoMatrix) {
        const long y = luma, cg = static_cast<long>(cb) - half, co = static_cast<long>(cr) - half;
        rgb[0] = Clip(y - cg + co, largest);
        rgb[1] = Clip(y + cg, largest);
        rgb[2] = Clip(y - cg - co, largest);
        return;
    }
    float y = static_cast<float>(luma), u = static_cast<float>(static_cast<int>(cb) - half),
          v = static_cast<float>(static_cast<int>(cr) - half);
    if (!m_matrix.fullRange) {
        y = (y - static_cast<float>(16 << (bits - 8))) * kLimitedLumaScale;
        u = u * kLimitedChromaScale;
        v = v * kLimitedChromaScale;
    }
    rgb[0] = Rounded(y + m_matrix.rCr * v, largest);
    rgb[1] = Rounded(y + m_matrix.gCb * u + m_matrix.gCr * v, largest);
    rgb[2] = Rounded(y + m_matrix.bCb * u, largest);
}

void YCbCrRows::RowToRgb8(int y, BYTE* rgb) const {
    const YCbCrPlanes& p = m_planes;
    const BYTE* luma = p.plane[0] + static_cast<ptrdiff_t>(y + p.top) * p.stride[0] + p.left;
    const ptrdiff_t chromaRow = static_cast<ptrdiff_t>((y + p.top) >> p.shiftY);
    const BYTE* cb = p.plane[1] + chromaRow * p.stride[1];
    const BYTE* cr = p.plane[2] + chromaRow * p.stride[2];
    if (m_matrix.matrix == kIdentityMatrix || m_matrix.matrix == kYCgCoMatrix) {
        for (int x = 0; x < p.width; ++x, rgb += 3) {
            const int cx = (x + p.left) >> p.shiftX;
            unsigned pixel[3];
            Pixel(luma[x], cb[cx], cr[cx], pixel);
            for (int c = 0; c < 3; ++c) rgb[c] = static_cast<BYTE>(pixel[c]);
        }
        return;
    }
    for (int x = 0; x < p.width; ++x, rgb += 3) {
        const int cx = (x + p.left) >> p.shiftX;
        const float level = m_luma[luma[x]];
        const BYTE u = cb[cx], v = cr[cx];
        rgb[0] = static_cast<BYTE>(Rounded(level + m_rCr[v], 255));
        rgb[1] = static_cast<BYTE>(Rounded(level + m_gCb[u] + m_gCr[v], 255));
        rgb[2] = static_cast<BYTE>(Rounded(level + m_bCb[u], 255));
    }
}

void YCbCrRows::RowToRgb16(int y, uint16_t* rgb) const {
    const YCbCrPlanes& p = m_planes;
    const BYTE* luma = p.plane[0] + static_cast<ptrdiff_t>(y + p.top) * p.stride[0];
    const ptrdiff_t chromaRow = static_cast<ptrdiff_t>((y + p.top) >> p.shiftY);
    const BYTE* cb = p.plane[1] + chromaRow * p.stride[1];
    const BYTE* cr = p.plane[2] + chromaRow * p.stride[2];
    for (int x = 0; x < p.width; ++x, rgb += 3) {
        const int cx = (x + p.left) >> p.shiftX;
        unsigned pixel[3];
        Pixel(SampleAt(luma, x + p.left, p.bits), SampleAt(cb, cx, p.bits), SampleAt(cr, cx, p.bits), pixel);
        for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint16_t>(WidenTo16(pixel[c], p.bits));
    }
}

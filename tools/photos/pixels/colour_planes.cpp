#include "tools/photos/pixels/colour_planes.h"

#include <cstring>

#include "tools/photos/pixels/alpha_over.h"

namespace {
unsigned Sample16(const BYTE* row, int x) {
    uint16_t value;
    std::memcpy(&value, row + static_cast<size_t>(x) * 2, sizeof(value));
    return value;
}

BYTE AlphaAt(const ColourPlanes& planes, const BYTE* row, int x) {
    if (planes.alphaBits <= 8) return row[x];
    return static_cast<BYTE>(WidenTo16(Sample16(row, x), planes.alphaBits) >> 8);
}
}

unsigned WidenTo16(unsigned value, int bits) {
    const unsigned mask = (1u << bits) - 1;
    value &= mask;
    unsigned wide = value << (16 - bits);
    for (int shift = 16 - 2 * bits; shift > -bits; shift -= bits)
        wide |= shift >= 0 ? value << shift : value >> -shift;
    return wide & 0xFFFF;
}

void PlanesRowToRgb8(const ColourPlanes& planes, int y, BYTE* rgb) {
    const BYTE* r = planes.plane[0] + static_cast<size_t>(y) * planes.stride[0];
    const BYTE* g = planes.plane[1] + static_cast<size_t>(y) * planes.stride[1];
    const BYTE* b = planes.plane[2] + static_cast<size_t>(y) * planes.stride[2];
    for (int x = 0; x < planes.width; ++x, rgb += 3) {
        rgb[0] = r[x];
        rgb[1] = g[x];
        rgb[2] = b[x];
    }
}

void PlanesRowToRgb16(const ColourPlanes& planes, int y, uint16_t* rgb) {
    for (int c = 0; c < 3; ++c) {
        const BYTE* row = planes.plane[c] + static_cast<size_t>(y) * planes.stride[c];
        for (int x = 0; x < planes.width; ++x)
            rgb[x * 3 + c] = static_cast<uint16_t>(WidenTo16(Sample16(row, x), planes.bits));
    }
}

void LayRowOverBackground(const ColourPlanes& planes, int y, COLORREF background, BYTE* rgb) {
    if (!planes.alpha) return;
    const BYTE* row = planes.alpha + static_cast<size_t>(y) * planes.alphaStride;
    for (int x = 0; x < planes.width; ++x, rgb += 3) LayPixelOver(rgb, AlphaAt(planes, row, x), background);
}

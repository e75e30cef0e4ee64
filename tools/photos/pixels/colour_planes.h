#pragma once
#include <windows.h>

#include <cstdint>

// A decoded picture held as separate planes: red, green and blue, or one grey plane named
// three times, and perhaps an alpha plane. Samples of more than 8 bits are stored in 16-bit
// words of the machine's byte order.
struct ColourPlanes {
    int width = 0;
    int height = 0;
    const BYTE* plane[3] = {};
    int stride[3] = {};
    int bits = 8;  // of the colour planes, 1 to 16
    const BYTE* alpha = nullptr;  // null: opaque
    int alphaStride = 0;
    int alphaBits = 8;
};

// A sample of `bits` stretched to 16 bits (the top bits repeated below), so that the
// largest value of any depth becomes 65535.
unsigned WidenTo16(unsigned value, int bits);
// Row `y` as red, green, blue bytes; only for colour planes of 8 bits.
void PlanesRowToRgb8(const ColourPlanes& planes, int y, BYTE* rgb);
// Row `y` as red, green, blue words scaled to the full 16-bit range, for deeper planes.
void PlanesRowToRgb16(const ColourPlanes& planes, int y, uint16_t* rgb);
// Lays row `y` of an sRGB picture over `background` by the alpha plane's row; nothing
// without an alpha plane.
void LayRowOverBackground(const ColourPlanes& planes, int y, COLORREF background, BYTE* rgb);

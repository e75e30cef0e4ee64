#pragma once
#include <windows.h>

// Lays one red, green, blue pixel of the given opacity (255: opaque) over the background
// colour, in place.
inline BYTE OverBackground(BYTE value, BYTE alpha, BYTE background) {
    return static_cast<BYTE>((value * alpha + background * (255 - alpha) + 127) / 255);
}

inline void LayPixelOver(BYTE* rgb, BYTE alpha, COLORREF background) {
    rgb[0] = OverBackground(rgb[0], alpha, GetRValue(background));
    rgb[1] = OverBackground(rgb[1], alpha, GetGValue(background));
    rgb[2] = OverBackground(rgb[2], alpha, GetBValue(background));
}

// A row of red, green, blue, alpha pixels laid over the background as red, green, blue.
void LayRgbaRowOver(const BYTE* rgba, int width, COLORREF background, BYTE* rgb);

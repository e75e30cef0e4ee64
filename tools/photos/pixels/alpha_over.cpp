#include "tools/photos/pixels/alpha_over.h"

void LayRgbaRowOver(const BYTE* rgba, int width, COLORREF background, BYTE* rgb) {
    for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
        rgb[0] = rgba[0];
        rgb[1] = rgba[1];
        rgb[2] = rgba[2];
        LayPixelOver(rgb, rgba[3], background);
    }
}

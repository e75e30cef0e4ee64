#include "saver/slideshow/screen_colours.h"

#include "framework/gdi.h"

BOOL ShowsTrueColour(int rasterCaps, int bitsPerPixel) {
    return (rasterCaps & RC_PALETTE) == 0 || bitsPerPixel > 8 ? TRUE : FALSE;
}

BOOL WindowShowsTrueColour(HWND window) {
    CClientDC dc(window);
    const int bits = ::GetDeviceCaps(dc, BITSPIXEL) * ::GetDeviceCaps(dc, PLANES);
    return ShowsTrueColour(::GetDeviceCaps(dc, RASTERCAPS), bits);
}

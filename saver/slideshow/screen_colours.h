#pragma once
#include <windows.h>

// Whether a screen shows a picture's own colours: it has no palette (RC_PALETTE not in its
// raster capabilities) or more than 8 bits a pixel. Photographs are then read as 24-bit
// pictures; on a palette screen they are reduced to 128 colours whose palette is realised.
BOOL ShowsTrueColour(int rasterCaps, int bitsPerPixel);
// The same for the screen on which `window` lies.
BOOL WindowShowsTrueColour(HWND window);

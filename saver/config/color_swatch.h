#pragma once
#include <windows.h>

// Fills a framed static control with a colour, leaving its one-pixel frame visible.
void PaintColorSwatch(HWND swatch, COLORREF color);

#pragma once
#include <windows.h>
#include <vector>

// Pixels read back from a device context (the screen when `window` is NULL), as COLORREFs.
class PixelCapture {
public:
    // Copies the rectangle (client coordinates of `window`) into memory.
    PixelCapture(HWND window, const RECT& rect);
    COLORREF At(int x, int y) const;  // relative to the rectangle's corner
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // How many pixels of the rectangle equal `color`.
    int Count(COLORREF color) const;

private:
    int m_width;
    int m_height;
    std::vector<DWORD> m_pixels;
};

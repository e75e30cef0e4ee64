#pragma once
#include <windows.h>
#include <vector>

#include "framework/win_handles.h"

// A 32-bit top-down DIB section selected into its own memory device context, filled with
// `fill`: what is drawn on it, or copied onto it, reads back pixel by pixel.
class PixelSurface {
public:
    PixelSurface(int width, int height, COLORREF fill);
    ~PixelSurface();
    PixelSurface(const PixelSurface&) = delete;
    PixelSurface& operator=(const PixelSurface&) = delete;

    HDC Dc() const { return m_dc.get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF At(int x, int y) const;  // CLR_INVALID outside the surface
    void Set(int x, int y, COLORREF color);
    // Every pixel, row by row from the top.
    std::vector<COLORREF> Pixels() const;

private:
    int m_width;
    int m_height;
    UniqueMemoryDc m_dc;
    UniqueGdiObject m_bitmap;
    DWORD* m_bits = nullptr;
    HGDIOBJ m_old = nullptr;
};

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
    // How many pixels differ from `rgb` (red, green, blue for each pixel, top row first); the
    // first three are reported as test failures. `colours` receives how many colours it shows.
    int Unlike(const std::vector<BYTE>& rgb, size_t* colours) const;

private:
    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
};

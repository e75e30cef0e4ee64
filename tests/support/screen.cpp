#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/gdi.h"

namespace {
// A DIB section's 32-bit pixel holds blue, green and red from the low byte up.
COLORREF ColorOf(DWORD bgra) { return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF); }
}  // namespace

PixelSurface::PixelSurface(int width, int height, COLORREF fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_dc(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_width;
    // A negative height puts the top row first in memory. Rows of 32-bit pixels need no padding,
    // so pixel (x, y) is at index y * width + x.
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap.reset(::CreateDIBSection(m_dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Without a bitmap m_bits stays null: At then gives CLR_INVALID, Set does nothing and Pixels
    // returns an empty vector.
    if (!m_bitmap) return;
    m_bits = static_cast<DWORD*>(bits);
    m_old = ::SelectObject(m_dc.get(), m_bitmap.get());
    CBrush brush(fill);
    const RECT all = {0, 0, m_width, m_height};
    ::FillRect(m_dc.get(), &all, brush);
}

// The old bitmap is selected back first, because GDI will not delete a bitmap that is still
// selected into a context. The members are released after this body, m_bitmap before m_dc.
PixelSurface::~PixelSurface() {
    if (m_old) ::SelectObject(m_dc.get(), m_old);
}

COLORREF PixelSurface::At(int x, int y) const {
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    ::GdiFlush();
    return ColorOf(m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]);
}

void PixelSurface::Set(int x, int y, COLORREF color) {
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    ::GdiFlush();
    // Red and blue change places against a COLORREF: RGB(0, 64, 128) is 0x804000 as a COLORREF and
    // is stored here as 0x004080.
    m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] =
        (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

std::vector<COLORREF> PixelSurface::Pixels() const {
    std::vector<COLORREF> pixels;
    if (!m_bits) return pixels;
    ::GdiFlush();
    const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    pixels.reserve(count);
    for (size_t i = 0; i < count; ++i) pixels.push_back(ColorOf(m_bits[i]));
    return pixels;
}

PixelCapture::PixelCapture(HWND window, const RECT& rect)
    : m_width(std::max(static_cast<int>(rect.right - rect.left), 0)),
      m_height(std::max(static_cast<int>(rect.bottom - rect.top), 0)) {
    // An empty or inverted rectangle leaves no pixels; every At is then out of range and Count
    // gives 0.
    if (m_width == 0 || m_height == 0) return;
    PixelSurface surface(m_width, m_height, RGB(0, 0, 0));
    {
        CClientDC source(window);
        ::BitBlt(surface.Dc(), 0, 0, m_width, m_height, source, rect.left, rect.top, SRCCOPY);
    }
    m_pixels = surface.Pixels();
}

COLORREF PixelCapture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

int PixelCapture::Count(COLORREF color) const {
    return static_cast<int>(std::count(m_pixels.begin(), m_pixels.end(), color));
}

int PixelCapture::Unlike(const std::vector<BYTE>& rgb, size_t* colours) const {
    std::set<COLORREF> seen;
    int wrong = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const size_t i = static_cast<size_t>(y) * m_width + x;
            const COLORREF actual = m_pixels[i];
            seen.insert(actual);
            if (i * 3 + 2 < rgb.size() && actual == RGB(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2])) continue;
            if (++wrong <= 3) ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual;
        }
    *colours = seen.size();
    return wrong;
}

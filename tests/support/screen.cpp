#include "tests/support/screen.h"

PixelCapture::PixelCapture(HWND window, const RECT& rect)
    : m_width(rect.right - rect.left), m_height(rect.bottom - rect.top),
      m_pixels(static_cast<size_t>(m_width > 0 ? m_width : 0) * static_cast<size_t>(m_height > 0 ? m_height : 0)) {
    if (m_pixels.empty()) return;
    HDC source = ::GetDC(window);
    HDC memory = ::CreateCompatibleDC(source);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, m_width, m_height, source, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const DWORD* row = static_cast<const DWORD*>(bits);
    for (size_t i = 0; i < m_pixels.size(); ++i) {
        const DWORD bgra = row[i];
        m_pixels[i] = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(window, source);
}

COLORREF PixelCapture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

int PixelCapture::Count(COLORREF color) const {
    int count = 0;
    for (DWORD pixel : m_pixels) count += pixel == color;
    return count;
}

/*
 * Keeps a memory device context with one bitmap selected into it; Create has to come before
 * Resize, which selects into that context.
 */
#include "saver/slideshow/back_buffer.h"

void BackBuffer::Create() { m_hMemDC.reset(::CreateCompatibleDC(nullptr)); }

void BackBuffer::Resize(HDC reference, int width, int height) {
    FreeBitmap();
    if (width <= 0 || height <= 0) return;
    m_hBackBitmap.reset(::CreateCompatibleBitmap(reference, width, height));
    if (m_hBackBitmap) m_hOldBitmap = ::SelectObject(m_hMemDC.get(), m_hBackBitmap.get());
}

void BackBuffer::FreeBitmap() {
    // GDI does not delete a bitmap that is still selected into a device context.
    if (m_hOldBitmap) ::SelectObject(m_hMemDC.get(), m_hOldBitmap);
    m_hOldBitmap = nullptr;
    m_hBackBitmap.reset();
}

void BackBuffer::Release() {
    FreeBitmap();
    m_hMemDC.reset();
}

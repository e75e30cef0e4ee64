#pragma once
#include <windows.h>
#include "framework/win_handles.h"

// The off-screen copy of the picture at its drawn size: a memory device context
// compatible with the screen and the bitmap selected into it. The bitmap is selected out
// again before either is deleted.
class BackBuffer {
public:
    BackBuffer() = default;
    ~BackBuffer() { Release(); }
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // Makes the memory device context, without a bitmap yet.
    void Create();
    // Replaces the bitmap by one of `width` × `height` compatible with `reference`; no
    // bitmap is left when the size is empty or none could be had.
    void Resize(HDC reference, int width, int height);
    // Deletes the bitmap and then the device context.
    void Release();

    HDC Dc() const { return m_hMemDC.get(); }
    HBITMAP Bitmap() const { return static_cast<HBITMAP>(m_hBackBitmap.get()); }

private:
    void FreeBitmap();

    UniqueMemoryDc m_hMemDC;
    UniqueGdiObject m_hBackBitmap;
    // What the device context held before the back buffer was selected into it.
    HGDIOBJ m_hOldBitmap = nullptr;
};

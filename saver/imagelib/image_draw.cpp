/*
 * Paints the picture on a device context through GDI, either pixel for pixel or scaled. Both entry
 * points return FALSE without a DIB, but TRUE without a target, where there is simply nothing to
 * paint. What GDI returns is not passed on. StretchDraw sends pictures of up to 8 bits with a
 * transparent index to DrawTransparent, which rewrites the picture's own pixels while it works, so
 * nothing else may use the picture during that call.
 */
#include "saver/imagelib/image_impl.h"

#include <cstdlib>

#include "saver/imagelib/palette_utils.h"

namespace {
// The colour table holds palette indices only while a palette is attached; a picture
// without one carries real colours.
UINT ColorUse(const CPalette* palette) { return palette ? DIB_PAL_COLORS : DIB_RGB_COLORS; }
}

BOOL CImageImpl::Draw(CDC* dc, int x, int y, int width, int height, int xSrc, int firstScan) {
    if (!dibHeader.get()) return FALSE;
    if (!dc || !dc->GetSafeHdc()) return TRUE;
    HDC hdc = dc->GetSafeHdc();
    ::RealizePalette(hdc);
    // The value -1 stands for the full picture size; 0 is passed on as it is.
    if (width == -1) width = imageWidth;
    if (height == -1) height = imageHeight;
    ::SetDIBitsToDevice(hdc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), xSrc, 0,
                        static_cast<UINT>(firstScan), static_cast<UINT>(height), imageBits,
                        reinterpret_cast<const BITMAPINFO*>(dibHeader.get()), ColorUse(imagePalette.get()));
    return TRUE;
}

BOOL CImageImpl::StretchDraw(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                             int srcWidth, int srcHeight) {
    if (!dibHeader.get()) return FALSE;
    if (!dc || !dc->GetSafeHdc()) return TRUE;
    HDC hdc = dc->GetSafeHdc();
    if (destWidth == -1) destWidth = imageWidth;
    if (destHeight == -1) destHeight = imageHeight;
    // The default source runs from the offset to the picture's edge: with a width of 100 and xSrc
    // 30 it is 70 columns. The default target stays at the full 100, so those 70 columns are
    // widened.
    if (srcWidth == -1) srcWidth = imageWidth - xSrc;
    if (srcHeight == -1) srcHeight = imageHeight - ySrc;
    ::RealizePalette(hdc);
    ::SetStretchBltMode(hdc, COLORONCOLOR);
    // Transparency is matched by colour index, and pixels deeper than 8 bits have none, so they
    // are copied whole.
    if (transparentIndex == -1 || bitsPerPixel > 8) {
        ::StretchDIBits(hdc, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, imageBits,
                        reinterpret_cast<const BITMAPINFO*>(dibHeader.get()), ColorUse(imagePalette.get()), SRCCOPY);
        return TRUE;
    }
    return DrawTransparent(hdc, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight);
}

// Three passes over the picture's own pixels: a mask (white where transparent) ANDed into
// the target, then the picture with black where transparent ORed in, then the pixels put
// back. Transparent pixels leave the target unchanged.
BOOL CImageImpl::DrawTransparent(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                                 int srcWidth, int srcHeight) {
    // One byte per pixel holds any index up to 255, whatever the depth. Widening before the
    // multiplication keeps the product out of int range limits.
    const size_t count = static_cast<size_t>(imageWidth) * static_cast<size_t>(imageHeight);
    BYTE* saved = static_cast<BYTE*>(std::malloc(count));
    // Leaving here is harmless to the picture, as no pixel has been changed yet.
    if (!saved) return FALSE;
    // The method relies on these entries being exact: white is all ones and keeps the target under
    // AND, black is all zeros and clears it. A merely close colour would alter target bits.
    const int black = NearestPaletteIndex(imagePalette.get(), 0, 0, 0);
    const int white = NearestPaletteIndex(imagePalette.get(), 255, 255, 255);
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(dibHeader.get());
    const UINT use = ColorUse(imagePalette.get());

    // The whole picture is saved and masked, not just the source rectangle, so the last loop can
    // restore every pixel without knowing the rectangle.
    for (int y = 0; y < imageHeight; ++y)
        for (int x = 0; x < imageWidth; ++x) {
            const int index = GetPixelIndex(x, y);
            saved[static_cast<size_t>(y) * imageWidth + x] = static_cast<BYTE>(index);
            SetPixelIndex(x, y, index == transparentIndex ? white : black);
        }
    ::StretchDIBits(hdc, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, imageBits, info, use,
                    SRCAND);

    for (int y = 0; y < imageHeight; ++y)
        for (int x = 0; x < imageWidth; ++x) {
            const int index = saved[static_cast<size_t>(y) * imageWidth + x];
            // Followed for one channel with target 0x30 and picture 0xC0: an opaque pixel goes to
            // 0x00 under AND, then to 0xC0 under OR. A transparent one stays 0x30 under AND with
            // 0xFF and again under OR with 0x00.
            SetPixelIndex(x, y, index == transparentIndex ? black : index);
        }
    ::StretchDIBits(hdc, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, imageBits, info, use,
                    SRCPAINT);

    for (int y = 0; y < imageHeight; ++y)
        for (int x = 0; x < imageWidth; ++x) SetPixelIndex(x, y, saved[static_cast<size_t>(y) * imageWidth + x]);
    std::free(saved);
    return TRUE;
}

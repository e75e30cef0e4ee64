/*
 * Holds one picture as a packed DIB with an optional palette, and reads and writes its pixels by
 * index or by colour. Create, AdoptDib and MovePictureFrom set the DIB, the pointer to its rows
 * and the cached sizes together, and the pixel methods rely on these agreeing. The palette setters
 * install a palette, mark it in colorType and then rewrite the DIB's colour table to match it.
 * From then on colours are looked up in the palette instead of the table.
 */
#include "saver/imagelib/image_impl.h"

#include <new>

#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_notice.h"
#include "saver/imagelib/palette_utils.h"

namespace {
// Flags of colorType: 0 is grey, 2 is colour, and attaching a palette makes it 3.
constexpr int kPaletteBits = 1;
constexpr int kColorBits = 2;

// Bit position of pixel x inside its byte for depths below 8 (leftmost pixel in the high bits).
int SubByteShift(int x, int bitsPerPixel) { return 8 - bitsPerPixel - (x * bitsPerPixel) % 8; }
}

CImageImpl::~CImageImpl() { ReleasePicture(); }

// Sizes, colorType and transparentIndex keep their old values, so a caller must set or clear the
// sizes itself. imageBits points into the freed block and has to be cleared with it.
void CImageImpl::ReleasePicture() {
    dibHeader.reset();
    imageBits = nullptr;
    imagePalette.reset();
}

// `dib` must not be empty, since its header is dereferenced. The height is taken over unchanged
// and must be positive for IsInside to accept any row. colorType and transparentIndex are left to
// the caller.
void CImageImpl::AdoptDib(UniqueDib dib) {
    ReleasePicture();
    dibHeader = std::move(dib);
    imageWidth = dibHeader->biWidth;
    imageHeight = dibHeader->biHeight;
    bitsPerPixel = dibHeader->biBitCount;
    rowBytes = DibRowBytes(bitsPerPixel, imageWidth);
    imageBits = DibBits(dibHeader.get());
}

void CImageImpl::ReplacePalette(std::unique_ptr<CPalette> palette) { imagePalette = std::move(palette); }

void CImageImpl::MovePictureFrom(CImageImpl& source) {
    // Without this test a move onto itself would free the picture it is about to take.
    if (&source == this) return;
    ReleasePicture();
    dibHeader = std::move(source.dibHeader);
    // Copying the address is enough: the block changes owner but does not move.
    imageBits = source.imageBits;
    imagePalette = std::move(source.imagePalette);
    imageWidth = source.imageWidth;
    imageHeight = source.imageHeight;
    bitsPerPixel = source.bitsPerPixel;
    colorType = source.colorType;
    rowBytes = source.rowBytes;
    transparentIndex = source.transparentIndex;
    source.imageBits = nullptr;
    // With zero sizes IsInside refuses every coordinate of the emptied source.
    source.imageWidth = source.imageHeight = source.bitsPerPixel = source.rowBytes = 0;
}

BOOL CImageImpl::IsInside(int x, int y) const {
    return x >= 0 && x < imageWidth && y >= 0 && y < imageHeight;
}

int CImageImpl::Create(int width, int height, int bits, int type) {
    // The old picture goes first, so it is lost even when the new one cannot be made.
    ReleasePicture();
    dibHeader = CreateDib(bits, width, height);
    if (!dibHeader.get()) {
        // An empty picture must not claim a size, or pixel access would reach for rows.
        imageWidth = imageHeight = bitsPerPixel = rowBytes = 0;
        return 0;
    }
    imageWidth = width;
    imageHeight = height;
    bitsPerPixel = bits;
    colorType = type >= 0 ? type : (bits <= 8 ? 0 : kColorBits);
    rowBytes = DibRowBytes(bits, width);
    imageBits = DibBits(dibHeader.get());
    return rowBytes;
}

int CImageImpl::GetPixelIndex(int x, int y) const {
    if (!IsInside(x, y) || !imageBits || bitsPerPixel > 8) return -1;
    // At 4 bits, pixel 5 starts at bit 20: byte 2, shift 8 - 4 - 4 = 0, the low half. Pixel 4 is
    // in the same byte with shift 4, the high half.
    const BYTE byte = imageBits[y * rowBytes + (x * bitsPerPixel) / 8];
    if (bitsPerPixel == 8) return byte;
    return (byte >> SubByteShift(x, bitsPerPixel)) & ((1 << bitsPerPixel) - 1);
}

BOOL CImageImpl::SetPixelIndex(int x, int y, int index) {
    if (!IsInside(x, y) || !imageBits || bitsPerPixel > 8) return FALSE;
    BYTE& byte = imageBits[y * rowBytes + (x * bitsPerPixel) / 8];
    if (bitsPerPixel == 8) {
        byte = static_cast<BYTE>(index);
        return TRUE;
    }
    const int shift = SubByteShift(x, bitsPerPixel);
    const int mask = ((1 << bitsPerPixel) - 1) << shift;
    // The mask protects the neighbouring pixels and cuts off excess index bits. Writing 3 to pixel
    // 4 at 4 bits turns 0xAB into 0x3B.
    byte = static_cast<BYTE>((byte & ~mask) | ((index << shift) & mask));
    return TRUE;
}

BOOL CImageImpl::GetPixelRGB(int x, int y, BYTE* red, BYTE* green, BYTE* blue) const {
    if (!IsInside(x, y) || !imageBits) return FALSE;
    // The palette has to be asked first, because the colour table then holds indices, not colours.
    if (imagePalette) return GetPaletteRGB(imagePalette.get(), GetPixelIndex(x, y), red, green, blue);
    if (bitsPerPixel <= 8) {
        // Without a palette the colour table is in RGB form.
        const int index = GetPixelIndex(x, y);
        // A table may be shorter than the depth allows: with 16 entries at 8 bits, a pixel value
        // of 20 has no colour.
        if (index >= DibColorCount(dibHeader.get())) return FALSE;
        const RGBQUAD& entry = reinterpret_cast<const RGBQUAD*>(dibHeader.get() + 1)[index];
        *red = entry.rgbRed;
        *green = entry.rgbGreen;
        *blue = entry.rgbBlue;
        return TRUE;
    }
    const BYTE* pixel = imageBits + y * rowBytes + (x * bitsPerPixel) / 8;
    // Scaling by 255 / 31 makes the largest value, 31, a full 255, where a plain shift by 3 would
    // stop at 248.
    if (bitsPerPixel == 16) {
        // Five bits per channel, as GDI reads 16-bit DIBs.
        const int value = pixel[0] | (pixel[1] << 8);
        *red = static_cast<BYTE>(((value >> 10) & 31) * 255 / 31);
        *green = static_cast<BYTE>(((value >> 5) & 31) * 255 / 31);
        *blue = static_cast<BYTE>((value & 31) * 255 / 31);
        return TRUE;
    }
    *blue = pixel[0];
    *green = pixel[1];
    *red = pixel[2];
    return TRUE;
}

BOOL CImageImpl::SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue) {
    if (!IsInside(x, y) || !imageBits) return FALSE;
    if (colorType & kPaletteBits) {
        if (!imagePalette) return FALSE;
        // The palette itself is not changed, so reading the pixel back gives the nearest entry,
        // not necessarily the colour asked for.
        return SetPixelIndex(x, y, NearestPaletteIndex(imagePalette.get(), red, green, blue));
    }
    if (bitsPerPixel <= 8) {
        // A picture of indices without a palette: the nearest colour of its RGB table.
        const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(dibHeader.get() + 1);
        // The smaller of table size and depth limit, so that the index found exists in the table
        // and fits the pixel.
        const int count = DibColorCount(dibHeader.get()) < (1 << bitsPerPixel) ? DibColorCount(dibHeader.get()) : (1 << bitsPerPixel);
        int best = 0;
        // A negative value means that nothing has been compared yet. Among equally near entries
        // the first wins, and an empty table leaves index 0.
        long bestDistance = -1;
        for (int i = 0; i < count; ++i) {
            const long dr = table[i].rgbRed - red, dg = table[i].rgbGreen - green, db = table[i].rgbBlue - blue;
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return SetPixelIndex(x, y, best);
    }
    BYTE* pixel = imageBits + y * rowBytes + (x * bitsPerPixel) / 8;
    if (bitsPerPixel == 16) {
        // The lowest three bits of each channel are lost. Red 255, green 128, blue 0 become 31,
        // 16, 0, giving 0x7E00, stored low byte first as 0x00, 0x7E.
        const int value = ((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3);
        pixel[0] = static_cast<BYTE>(value);
        pixel[1] = static_cast<BYTE>(value >> 8);
        return TRUE;
    }
    // DIB pixels are stored blue first. At 32 bits the fourth byte is left untouched.
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
    return TRUE;
}

// The base class knows no file format. Formats override what they support, so writing through
// CGifImageImpl ends here with FALSE.
BOOL CImageImpl::Read(const char*) { return FALSE; }
BOOL CImageImpl::Write(const char*) { return FALSE; }

void CImageImpl::SetPalette(int count, const BYTE* reds, const BYTE* greens, const BYTE* blues) {
    // Greens are settled before blues, so that a single array of reds reaches all three channels.
    if (!greens) greens = reds;
    if (!blues) blues = greens;
    // The former palette is freed here, so if the new one cannot be allocated the picture is left
    // with none.
    ReplacePalette(std::unique_ptr<CPalette>(new (std::nothrow) CPalette));
    CPalette* palette = imagePalette.get();
    if (!palette) return;
    CreatePaletteFromArrays(palette, count, reds, greens, blues);
    colorType |= kPaletteBits | kColorBits;
    // Comes last because the table is matched to the palette's finished entries.
    SyncDibColorTable(dibHeader.get(), static_cast<HPALETTE>(palette->GetSafeHandle()), 1);
}

BOOL CImageImpl::SetPaletteTriplets(int count, const BYTE* rgb) {
    // The upper limit keeps the loop inside the three 256-entry arrays below.
    if (count <= 0 || count > 256 || !rgb) return FALSE;
    // This only informs the user; the old palette is replaced all the same.
    if (imagePalette) ShowImageNotice("CImageImpl::imagePalette already exists!");
    ReplacePalette(std::unique_ptr<CPalette>(new (std::nothrow) CPalette));
    CPalette* palette = imagePalette.get();
    if (!palette) return FALSE;
    BYTE reds[256], greens[256], blues[256];
    for (int i = 0; i < count; ++i) {
        reds[i] = rgb[3 * i];
        greens[i] = rgb[3 * i + 1];
        blues[i] = rgb[3 * i + 2];
    }
    CreatePaletteFromArrays(palette, count, reds, greens, blues);
    colorType |= kPaletteBits | kColorBits;
    return SyncDibColorTable(dibHeader.get(), static_cast<HPALETTE>(palette->GetSafeHandle()), 1);
}

BOOL CImageImpl::AttachPalette(CPalette* palette) {
    if (!palette) return FALSE;
    // Wrapping the palette already held in a second owner would delete it during the assignment.
    // Passing it again therefore only refreshes the flags and the colour table.
    if (palette != imagePalette.get()) ReplacePalette(std::unique_ptr<CPalette>(palette));
    colorType |= kPaletteBits | kColorBits;
    return SyncDibColorTable(dibHeader.get(), static_cast<HPALETTE>(palette->GetSafeHandle()), 1);
}

#include <cstdlib>
#include <cstring>
#include <new>

#include "saver/core/picture_budget.h"
#include "saver/imagelib/bmp_header.h"
#include "saver/imagelib/bmp_rle.h"
#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_file.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/palette_utils.h"

namespace {
// One colour channel of a bit-field pixel, scaled to 0..255.
struct MaskChannel {
    explicit MaskChannel(DWORD mask) : mask(mask) {
        while (mask && !(mask & 1)) { mask >>= 1; ++shift; }
        while (mask & 1) { mask >>= 1; ++bits; }
    }
    BYTE Of(DWORD pixel) const {
        if (bits == 0) return 0;
        const DWORD value = (pixel & mask) >> shift;
        if (bits >= 8) return static_cast<BYTE>(value >> (bits - 8));
        return static_cast<BYTE>(value * 255 / ((1u << bits) - 1));
    }
    DWORD mask;
    int shift = 0;
    int bits = 0;
};

void ReadColorTable(ImageFile& file, const BmpLayout& layout, RGBQUAD* table) {
    BYTE raw[256 * 4] = {};
    if (!file.Seek(layout.colorTableOffset)) return;
    file.Read(raw, static_cast<DWORD>(layout.colorCount * layout.colorEntrySize));
    for (int i = 0; i < layout.colorCount; ++i) {
        const BYTE* entry = raw + i * layout.colorEntrySize;
        table[i] = RGBQUAD{entry[0], entry[1], entry[2], 0};
    }
}

// Bytes that follow the pixel offset, as far as the file and `limit` allow.
size_t BytesAfter(const ImageFile& file, size_t offset, size_t limit) {
    const unsigned long long size = file.Size();
    if (size <= offset) return 0;
    const unsigned long long left = size - offset;
    return left < limit ? static_cast<size_t>(left) : limit;
}

// Reads rows of the file's own stride into a temporary buffer; NULL when none could be had.
BYTE* ReadStoredPixels(ImageFile& file, const BmpLayout& layout, size_t bytes) {
    BYTE* data = static_cast<BYTE*>(std::calloc(bytes ? bytes : 1, 1));
    if (!data) return nullptr;
    if (file.Seek(layout.pixelOffset)) file.ReadLarge(data, bytes);
    return data;
}

void ReadPlainPixels(ImageFile& file, const BmpLayout& layout, BYTE* bits, int rowBytes) {
    // A file that ends early leaves the remaining rows zero. Only the bytes it holds are asked
    // for: the system may touch every page of a read's buffer, and the rows past the end of
    // the file need none of the picture's memory.
    const size_t present = BytesAfter(file, layout.pixelOffset, static_cast<size_t>(rowBytes) * layout.height);
    if (file.Seek(layout.pixelOffset)) file.ReadLarge(bits, present);
    if (!layout.topDown) return;
    BYTE* swap = static_cast<BYTE*>(std::malloc(static_cast<size_t>(rowBytes)));
    if (!swap) return;
    for (int top = 0, bottom = layout.height - 1; top < bottom; ++top, --bottom) {
        BYTE* a = bits + static_cast<size_t>(top) * rowBytes;
        BYTE* b = bits + static_cast<size_t>(bottom) * rowBytes;
        std::memcpy(swap, a, static_cast<size_t>(rowBytes));
        std::memcpy(a, b, static_cast<size_t>(rowBytes));
        std::memcpy(b, swap, static_cast<size_t>(rowBytes));
    }
    std::free(swap);
}

BOOL ReadRlePixels(ImageFile& file, const BmpLayout& layout, BYTE* bits, int rowBytes) {
    // Worst case of honest data is two bytes a pixel plus a line end per row.
    const size_t most = static_cast<size_t>(layout.width + 2) * 2 * layout.height + 2;
    size_t bytes = BytesAfter(file, layout.pixelOffset, most);
    if (layout.compressedSize != 0 && layout.compressedSize < bytes) bytes = layout.compressedSize;
    BYTE* data = ReadStoredPixels(file, layout, bytes);
    if (!data) return FALSE;
    DecodeBmpRle(data, bytes, layout.bitsPerPixel, layout.width, layout.height, bits, rowBytes);
    std::free(data);
    return TRUE;
}

BOOL ReadBitFieldPixels(ImageFile& file, const BmpLayout& layout, BYTE* bits, int rowBytes) {
    const int storedStride = DibRowBytes(layout.bitsPerPixel, layout.width);
    // Only the rows the file holds are read; the others stay zero, as a file that ends early
    // leaves them.
    const size_t present = BytesAfter(file, layout.pixelOffset, static_cast<size_t>(storedStride) * layout.height);
    const int rows = static_cast<int>((present + storedStride - 1) / storedStride);
    BYTE* data = ReadStoredPixels(file, layout, static_cast<size_t>(storedStride) * rows);
    if (!data) return FALSE;
    const MaskChannel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    const int pixelBytes = layout.bitsPerPixel / 8;
    for (int row = 0; row < rows; ++row) {
        const BYTE* source = data + static_cast<size_t>(row) * storedStride;
        const int y = layout.topDown ? layout.height - 1 - row : row;
        BYTE* target = bits + static_cast<size_t>(y) * rowBytes;
        for (int x = 0; x < layout.width; ++x, source += pixelBytes, target += 3) {
            DWORD pixel = source[0] | (source[1] << 8);
            if (pixelBytes == 4) pixel |= (source[2] << 16) | (static_cast<DWORD>(source[3]) << 24);
            target[0] = blue.Of(pixel);
            target[1] = green.Of(pixel);
            target[2] = red.Of(pixel);
        }
    }
    std::free(data);
    return TRUE;
}

// Loads a bitmap file into a new packed DIB in memory form: 40-byte header, colour table
// of RGBQUADs, uncompressed bottom-up rows (bit fields widened to 24 bits).
UniqueDib ReadDibFile(const char* path) {
    ImageFile file;
    if (!file.OpenForReading(path)) return nullptr;
    BYTE probe[kBmpHeaderProbe] = {};
    const DWORD got = file.Read(probe, sizeof(probe));
    BmpLayout layout;
    if (!ParseBmpHeader(probe, got, &layout)) return nullptr;

    const int bits = layout.compression == BI_BITFIELDS ? 24 : layout.bitsPerPixel;
    if (!FitsPictureBudget(layout.width, layout.height, DibPixelBytes(bits), file.Size())) return nullptr;
    const size_t imageSize = DibImageSize(bits, layout.width, layout.height);
    const size_t tableBytes = static_cast<size_t>(layout.colorCount) * sizeof(RGBQUAD);
    UniqueDib dib = AllocateDibBlock(sizeof(BITMAPINFOHEADER) + tableBytes + imageSize);
    if (!dib) return nullptr;
    dib->biSize = sizeof(BITMAPINFOHEADER);
    dib->biWidth = layout.width;
    dib->biHeight = layout.height;
    dib->biPlanes = 1;
    dib->biBitCount = static_cast<WORD>(bits);
    dib->biCompression = BI_RGB;
    dib->biSizeImage = static_cast<DWORD>(imageSize);
    dib->biClrUsed = static_cast<DWORD>(layout.colorCount);
    ReadColorTable(file, layout, reinterpret_cast<RGBQUAD*>(dib.get() + 1));

    BYTE* pixels = DibBits(dib.get());
    const int rowBytes = DibRowBytes(bits, layout.width);
    BOOL read = TRUE;
    if (layout.compression == BI_RLE8 || layout.compression == BI_RLE4)
        read = ReadRlePixels(file, layout, pixels, rowBytes);
    else if (layout.compression == BI_BITFIELDS)
        read = ReadBitFieldPixels(file, layout, pixels, rowBytes);
    else
        ReadPlainPixels(file, layout, pixels, rowBytes);
    if (!read) return nullptr;
    return dib;
}

HPALETTE CreateDibPalette(const BITMAPINFOHEADER* dib, BYTE flags) {
    const int count = static_cast<int>(dib->biClrUsed & 0xFFFF);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(dib + 1);
    return CreatePaletteOf(count, [&](int i) {
        return PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, flags};
    });
}
}

BOOL CBmpImageImpl::Read(const char* path) {
    TakePath(path);
    UniqueDib dib = ReadDibFile(fileName);
    if (!dib) return FALSE;
    AdoptDib(std::move(dib));
    HPALETTE handle = CreateDibPalette(dibHeader.get(), 0);
    if (!handle) {
        colorType = 2;
        return TRUE;
    }
    std::unique_ptr<CPalette> palette(new (std::nothrow) CPalette);
    if (!palette) {
        ::DeleteObject(handle);
        colorType = 0;
        return TRUE;
    }
    palette->Attach(handle);
    ReplacePalette(std::move(palette));
    SyncDibColorTable(dibHeader.get(), handle, 1);
    colorType = 3;
    return TRUE;
}

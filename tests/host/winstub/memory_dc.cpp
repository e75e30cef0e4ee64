// Memory device contexts with 24-bit bitmaps, and the DIB drawing calls the image library
// makes. Drawing reads the source rows exactly as a DIB lays them out, so the sanitizers
// see a picture whose rows reach past its block; pixels are mapped by nearest neighbour.
#include <windows.h>

#include <cstring>
#include <unordered_set>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/gdi_objects.h"
#include "tests/host/winstub/live_objects.h"

namespace {

// Points to the selected bitmap and palette without owning them: deleting the context frees
// neither. A new context starts with the shared stock objects, so both pointers can be followed
// from the beginning.
struct DeviceContext {
    BitmapObject* bitmap = &DefaultBitmap();
    PaletteObject* palette = &DefaultPalette();
    int stretchMode = BLACKONWHITE;
};

// Guarded by GdiLock(), which callers of this and of ContextOf already hold.
std::unordered_set<DeviceContext*>& LiveContexts() {
    static std::unordered_set<DeviceContext*> live;
    return live;
}

DeviceContext& ContextOf(const char* call, HDC handle) {
    auto* dc = reinterpret_cast<DeviceContext*>(handle);
    // Checked by address before anything behind the handle is read.
    if (!LiveContexts().count(dc)) WinStubMisuse(call, "handle of no live device context");
    return *dc;
}

// The colours of a packed DIB's pixels; refuses layouts GDI would refuse.
class DibSource {
public:
    // Reads the header, colour table and pixels in place and keeps references to the header and
    // palette, so all of them must outlive this object. The drawing calls hold GdiLock() for its
    // whole life. When the layout is refused, the table, masks and stride stay unset; ask Valid()
    // before calling Colour.
    DibSource(const BITMAPINFO* info, const void* bits, UINT usage, const PaletteObject& palette)
        : m_header(info->bmiHeader), m_bits(static_cast<const BYTE*>(bits)), m_usage(usage), m_palette(palette) {
        const BITMAPINFOHEADER& h = m_header;
        const int depth = h.biBitCount;
        const bool knownDepth = depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
        const bool bitFields = h.biCompression == BI_BITFIELDS && (depth == 16 || depth == 32);
        // Compressed pixels are refused; bit fields pass only at 16 and 32 bits, where masks have
        // a meaning.
        m_valid = bits && h.biSize >= sizeof(BITMAPINFOHEADER) && h.biWidth > 0 && h.biHeight != 0 && knownDepth &&
                  (h.biCompression == BI_RGB || bitFields) && (usage == DIB_RGB_COLORS || usage == DIB_PAL_COLORS);
        if (!m_valid) return;
        // The table begins after biSize bytes, not after a fixed struct size, so longer headers
        // work too.
        m_table = reinterpret_cast<const BYTE*>(info) + h.biSize;
        // A biClrUsed of 0 stands for the full table: 16 colours at 4 bits, 256 at 8 bits, and
        // none above that.
        m_tableCount = h.biClrUsed ? static_cast<int>(h.biClrUsed) : depth <= 8 ? 1 << depth : 0;
        // With bit fields, three DWORD masks for red, green and blue stand where the table would
        // begin.
        if (bitFields) std::memcpy(m_masks, m_table, sizeof(m_masks));
        else if (depth == 16) m_masks[0] = 0x7C00, m_masks[1] = 0x03E0, m_masks[2] = 0x001F;
        else m_masks[0] = 0xFF0000, m_masks[1] = 0x00FF00, m_masks[2] = 0x0000FF;
        // Rows are padded to a multiple of four bytes. At 24 bits and width 3 a row has 72 bits:
        // (72 + 31) / 32 is 3, times 4 gives 12 bytes. The 64-bit product keeps a large width from
        // overflowing.
        m_stride = ((depth * static_cast<long long>(h.biWidth) + 31) / 32) * 4;
    }

    bool Valid() const { return m_valid; }
    int Width() const { return m_header.biWidth; }
    // A negative height marks a picture stored top row first; its size is the same number without
    // the sign.
    int Height() const { return m_header.biHeight < 0 ? -m_header.biHeight : m_header.biHeight; }

    // Pixel x of stored row `row` (0 = first row in memory).
    COLORREF Colour(int x, int row) const {
        const BYTE* line = m_bits + row * m_stride;
        const int depth = m_header.biBitCount;
        if (depth <= 8) {
            const int perByte = 8 / depth;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1
            // by 0, both within byte 0.
            const int shift = (perByte - 1 - x % perByte) * depth;
            return FromTable((line[x / perByte] >> shift) & ((1 << depth) - 1));
        }
        // The bytes are stored blue, green, red.
        if (depth == 24) return RGB(line[x * 3 + 2], line[x * 3 + 1], line[x * 3]);
        // Starts at zero because a 16-bit pixel fills only two of the four bytes.
        DWORD value = 0;
        std::memcpy(&value, line + x * (depth / 8), depth / 8);
        return RGB(Channel(value, m_masks[0]), Channel(value, m_masks[1]), Channel(value, m_masks[2]));
    }

    // Stored row of a row counted from the bottom of the picture.
    int StoredRow(int fromBottom) const { return m_header.biHeight > 0 ? fromBottom : Height() - 1 - fromBottom; }

private:
    COLORREF FromTable(int index) const {
        // A pixel value past the table is black rather than a read behind it: with biClrUsed 10, a
        // 4-bit pixel of 12 ends here.
        if (index >= m_tableCount) return 0;
        if (m_usage == DIB_RGB_COLORS) {
            // Table entries are four bytes, stored blue, green, red and one unused.
            const BYTE* quad = m_table + index * 4;
            return RGB(quad[2], quad[1], quad[0]);
        }
        WORD paletteIndex;
        // With DIB_PAL_COLORS the table holds WORD indices into the selected palette, not colours,
        // so the same DIB changes its look with the palette. The copy avoids relying on the
        // table's alignment.
        std::memcpy(&paletteIndex, m_table + index * 2, sizeof(paletteIndex));
        if (paletteIndex >= m_palette.entries.size()) return 0;
        const PALETTEENTRY& e = m_palette.entries[paletteIndex];
        return RGB(e.peRed, e.peGreen, e.peBlue);
    }

    static BYTE Channel(DWORD value, DWORD mask) {
        // An empty mask has to leave here, as the search for its lowest set bit would not end.
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        // This is the channel's largest value, used to stretch it to 0 .. 255. Mask 0x7C00 gives
        // shift 10 and top 31, so a stored 16 becomes 16 * 255 / 31 = 131.
        const DWORD top = mask >> shift;
        return static_cast<BYTE>(((value & mask) >> shift) * 255 / top);
    }

    const BITMAPINFOHEADER& m_header;
    const BYTE* m_bits;
    UINT m_usage;
    const PaletteObject& m_palette;
    bool m_valid = false;
    const BYTE* m_table = nullptr;
    int m_tableCount = 0;
    DWORD m_masks[3] = {};
    long long m_stride = 0;
};

// Applies one raster operation to one pixel. For an operation not listed here it returns false and
// leaves the target as it was.
bool Combine(COLORREF& target, COLORREF source, DWORD rop) {
    switch (rop) {
    case SRCCOPY: target = source; return true;
    case SRCAND: target &= source; return true;
    case SRCPAINT: target |= source; return true;
    default: return false;
    }
}

}  // namespace

HDC CreateCompatibleDC(HDC) {
    auto* dc = new DeviceContext;
    std::lock_guard<std::mutex> guard(GdiLock());
    LiveContexts().insert(dc);
    return reinterpret_cast<HDC>(dc);
}

BOOL DeleteDC(HDC handle) {
    std::lock_guard<std::mutex> guard(GdiLock());
    DeviceContext* dc = &ContextOf("DeleteDC", handle);
    LiveContexts().erase(dc);
    delete dc;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // The upper limit keeps a bitmap's pixels within 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
    auto* bitmap = new BitmapObject(width, height);
    std::lock_guard<std::mutex> guard(GdiLock());
    AddGdiObject(bitmap);
    // The handle must be the GdiObject address, since that is what the object table stores and
    // looks up.
    return reinterpret_cast<HBITMAP>(static_cast<GdiObject*>(bitmap));
}

// Selects bitmaps only; a palette goes through SelectPalette, and its handle here ends the
// process. The previous bitmap is returned so that the caller can put it back, and the stock one
// is accepted again as well.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    std::lock_guard<std::mutex> guard(GdiLock());
    DeviceContext& dc = ContextOf("SelectObject", handle);
    BitmapObject* previous = dc.bitmap;
    dc.bitmap = &BitmapOf("SelectObject", object);
    return static_cast<GdiObject*>(previous);
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL) {
    std::lock_guard<std::mutex> guard(GdiLock());
    DeviceContext& dc = ContextOf("SelectPalette", handle);
    PaletteObject* previous = dc.palette;
    dc.palette = &PaletteOf("SelectPalette", palette);
    return reinterpret_cast<HPALETTE>(static_cast<GdiObject*>(previous));
}

// Nothing is mapped to a screen: the result is just the entry count of the selected palette.
UINT RealizePalette(HDC handle) {
    std::lock_guard<std::mutex> guard(GdiLock());
    return static_cast<UINT>(ContextOf("RealizePalette", handle).palette->entries.size());
}

// The mode is only remembered and handed back; StretchDIBits draws the same way whatever it is.
int SetStretchBltMode(HDC handle, int mode) {
    std::lock_guard<std::mutex> guard(GdiLock());
    DeviceContext& dc = ContextOf("SetStretchBltMode", handle);
    const int previous = dc.stretchMode;
    dc.stretchMode = mode;
    return previous;
}

int StretchDIBits(HDC handle, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    std::lock_guard<std::mutex> guard(GdiLock());
    DeviceContext& dc = ContextOf("StretchDIBits", handle);
    // Has to come before DibSource, which reads through info, and before the divisions by the
    // target size.
    if (!info || destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
    const DibSource source(info, bits, usage, *dc.palette);
    if (!source.Valid()) return 0;
    BitmapObject& target = *dc.bitmap;
    // Shrinking 4 source rows to 2 with ySrc 0 gives fromBottom 3 for dy 0 and 1 for dy 1.
    for (int dy = 0; dy < destHeight; ++dy) {
        const int ty = yDest + dy;
        // The source rectangle's origin is its bottom-left corner; the top target row
        // shows its top row.
        const int fromBottom = ySrc + srcHeight - 1 - static_cast<int>(static_cast<long long>(dy) * srcHeight / destHeight);
        // Rows outside the target or the picture are skipped one by one, so a partly visible
        // rectangle still draws the rest.
        if (ty < 0 || ty >= target.height || fromBottom < 0 || fromBottom >= source.Height()) continue;
        for (int dx = 0; dx < destWidth; ++dx) {
            const int tx = xDest + dx;
            // Stretching 2 columns to 4 gives source columns 0, 0, 1, 1.
            const int sx = xSrc + static_cast<int>(static_cast<long long>(dx) * srcWidth / destWidth);
            if (tx < 0 || tx >= target.width || sx < 0 || sx >= source.Width()) continue;
            COLORREF& pixel = target.pixels[static_cast<size_t>(ty) * target.width + tx];
            // The operation is the same for every pixel, so an unsupported one stops at the first
            // pixel and nothing has been drawn.
            if (!Combine(pixel, source.Colour(sx, source.StoredRow(fromBottom)), rop)) return 0;
        }
    }
    // The full source height is reported even when clipping left rows out.
    return srcHeight;
}

int SetDIBitsToDevice(HDC handle, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
    std::lock_guard<std::mutex> guard(GdiLock());
    DeviceContext& dc = ContextOf("SetDIBitsToDevice", handle);
    if (!info) return 0;
    const DibSource source(info, bits, usage, *dc.palette);
    // Only pictures stored bottom row first are taken here, so the scan number gives the stored
    // row directly, without StoredRow.
    if (!source.Valid() || info->bmiHeader.biHeight < 0) return 0;
    BitmapObject& target = *dc.bitmap;
    // `bits` holds only the scan lines startScan .. startScan + scanLines - 1, counted from
    // the bottom of the picture.
    for (long long dy = 0; dy < height; ++dy) {
        const long long ty = yDest + dy;
        const long long scan = ySrc + static_cast<long long>(height) - 1 - dy;
        // Scans outside the band are skipped, so a picture can be drawn by several calls with a
        // few scan lines at a time.
        if (ty < 0 || ty >= target.height || scan < startScan || scan >= static_cast<long long>(startScan) + scanLines ||
            scan >= source.Height())
            continue;
        for (long long dx = 0; dx < width; ++dx) {
            const long long tx = xDest + dx;
            const long long sx = xSrc + dx;
            if (tx < 0 || tx >= target.width || sx < 0 || sx >= source.Width()) continue;
            // The scan number counts within the whole picture, the row within `bits`. With
            // startScan 8, scan 9 is row 1.
            target.pixels[static_cast<size_t>(ty * target.width + tx)] =
                source.Colour(static_cast<int>(sx), static_cast<int>(scan - startScan));
        }
    }
    return static_cast<int>(scanLines);
}

// Here y counts from the top, as the bitmap's rows do, and a point outside gives CLR_INVALID.
COLORREF GetPixel(HDC handle, int x, int y) {
    std::lock_guard<std::mutex> guard(GdiLock());
    const BitmapObject& bitmap = *ContextOf("GetPixel", handle).bitmap;
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return CLR_INVALID;
    return bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x];
}

size_t LiveDeviceContexts() {
    std::lock_guard<std::mutex> guard(GdiLock());
    return LiveContexts().size();
}

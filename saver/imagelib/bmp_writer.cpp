/*
 * Saves the DIB in memory as a bitmap file. The block already holds header, colour table and
 * pixels in file order, so WriteDibFile only puts a file header in front and sends the rest out in
 * pieces.
 */
#include <cstring>

#include "saver/imagelib/chunked_write.h"
#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_file.h"
#include "saver/imagelib/image_impl.h"

namespace {
// WriteInChunks compares byte counts, so success is reported as the full count and failure as 0.
DWORD WritePiece(void* context, const BYTE* data, DWORD count) {
    return static_cast<ImageFile*>(context)->Write(data, count) ? count : 0;
}

BOOL WriteDibFile(const char* path, const BITMAPINFOHEADER* dib) {
    if (!dib) return FALSE;
    ImageFile file;
    if (!file.Create(path)) return FALSE;
    const DWORD tableBytes = dib->biClrUsed * sizeof(RGBQUAD);
    // An 8-bit 10 x 10 picture with 256 colours has 40 + 1024 + 120 = 1184 bytes here; its pixels
    // start at 14 + 1064 = 1078 in the file.
    const DWORD blockBytes = dib->biSize + tableBytes + dib->biSizeImage;
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;  // "BM"
    header.bfSize = sizeof(BITMAPFILEHEADER) + blockBytes;
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + dib->biSize + tableBytes;
    if (!file.Write(&header, sizeof(header))) return FALSE;
    return WriteInChunks(WritePiece, &file, reinterpret_cast<const BYTE*>(dib), blockBytes) == blockBytes;
}
}

BOOL CBmpImageImpl::Write(const char* path) {
    TakePath(path);
    if (!dibHeader.get()) return FALSE;
    // The file gets real colours; a picture without a palette already holds them.
    if (imagePalette) SyncDibColorTable(dibHeader.get(), static_cast<HPALETTE>(imagePalette->GetSafeHandle()), 0);
    const BOOL written = WriteDibFile(fileName, dibHeader.get());
    // The table goes back to index form even after a failed write, since the picture in memory
    // stays in use.
    if (imagePalette) SyncDibColorTable(dibHeader.get(), static_cast<HPALETTE>(imagePalette->GetSafeHandle()), 1);
    if (!written) ::DeleteFileA(fileName);
    return written;
}

/*
 * Wraps GDI palette creation and lookup in argument checks, so a bad count or index ends in a
 * null, FALSE or 0 result. Both creators meet in CreatePaletteOf, which fills a temporary
 * LOGPALETTE from a callback; CreatePaletteFromArrays supplies one that reads three colour arrays.
 */
#include "saver/imagelib/palette_utils.h"

HPALETTE CreatePaletteOf(int count, const std::function<PALETTEENTRY(int)>& entryAt) {
    if (count <= 0 || count > 256) return nullptr;
    // LOGPALETTE already contains one entry, so the block has room for one more than `count`.
    UniqueLocalMemory block(::LocalAlloc(LMEM_FIXED, sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY)));
    if (!block) return nullptr;
    LOGPALETTE* logPalette = static_cast<LOGPALETTE*>(block.get());
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) logPalette->palPalEntry[i] = entryAt(i);
    return ::CreatePalette(logPalette);
}

BOOL CreatePaletteFromArrays(CPalette* palette, int count, const BYTE* reds, const BYTE* greens, const BYTE* blues) {
    if (!palette || palette->GetSafeHandle() || count <= 0 || count > 256) return FALSE;
    return palette->Attach(
        CreatePaletteOf(count, [&](int i) { return PALETTEENTRY{reds[i], greens[i], blues[i], 0}; }));
}

BOOL GetPaletteRGB(const CPalette* palette, int index, BYTE* red, BYTE* green, BYTE* blue) {
    if (!palette || index < 0 || index > 255) return FALSE;
    PALETTEENTRY entry;
    if (palette->GetPaletteEntries(static_cast<UINT>(index), 1, &entry) != 1) return FALSE;
    *red = entry.peRed;
    *green = entry.peGreen;
    *blue = entry.peBlue;
    return TRUE;
}

int NearestPaletteIndex(const CPalette* palette, BYTE red, BYTE green, BYTE blue) {
    if (!palette) return 0;
    const UINT index = palette->GetNearestPaletteIndex(RGB(red, green, blue));
    // Index 0 also stands for a failed lookup, so the result alone doesn't prove a match.
    return index == CLR_INVALID ? 0 : static_cast<int>(index);
}

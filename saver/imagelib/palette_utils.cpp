#include "saver/imagelib/palette_utils.h"

BOOL CreatePaletteFromArrays(CPalette* palette, int count, const BYTE* reds, const BYTE* greens, const BYTE* blues) {
    if (!palette || palette->GetSafeHandle() || count <= 0 || count > 256) return FALSE;
    HLOCAL block = ::LocalAlloc(LMEM_FIXED, sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    if (!block) return FALSE;
    LOGPALETTE* logPalette = static_cast<LOGPALETTE*>(block);
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i)
        logPalette->palPalEntry[i] = PALETTEENTRY{reds[i], greens[i], blues[i], 0};
    const BOOL created = palette->CreatePalette(logPalette);
    ::LocalFree(block);
    return created;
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
    return index == CLR_INVALID ? 0 : static_cast<int>(index);
}

// Logical palettes, the only GDI objects the host build makes. Each palette keeps its own
// copy of exactly the entries it was created with.
#include <windows.h>

#include <climits>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/live_objects.h"

namespace {

struct PaletteObject {
    std::vector<PALETTEENTRY> entries;
};

std::mutex g_lock;
std::unordered_set<PaletteObject*>& LivePalettes() {
    static std::unordered_set<PaletteObject*> live;
    return live;
}

// The twenty static colours of the system's default palette.
PaletteObject& DefaultPalette() {
    static PaletteObject palette{{{0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
                                  {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
                                  {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
                                  {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
                                  {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}}};
    return palette;
}

bool IsStock(HGDIOBJ object) { return object == &DefaultPalette(); }

// The palette behind a handle; a handle that is no live palette is the caller's bug.
PaletteObject& PaletteOf(const char* call, HGDIOBJ object) {
    if (IsStock(object)) return DefaultPalette();
    auto* palette = static_cast<PaletteObject*>(object);
    if (!LivePalettes().count(palette)) WinStubMisuse(call, "handle of no live palette");
    return *palette;
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* logPalette) {
    if (!logPalette) return nullptr;
    auto* palette = new PaletteObject;
    palette->entries.assign(logPalette->palPalEntry, logPalette->palPalEntry + logPalette->palNumEntries);
    std::lock_guard<std::mutex> guard(g_lock);
    LivePalettes().insert(palette);
    return reinterpret_cast<HPALETTE>(palette);
}

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, PALETTEENTRY* entries) {
    std::lock_guard<std::mutex> guard(g_lock);
    const PaletteObject& palette = PaletteOf("GetPaletteEntries", handle);
    const UINT size = static_cast<UINT>(palette.entries.size());
    if (!entries) return size;
    if (start >= size) return 0;
    const UINT copied = count < size - start ? count : size - start;
    for (UINT i = 0; i < copied; ++i) entries[i] = palette.entries[start + i];
    return copied;
}

UINT SetPaletteEntries(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY* entries) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (IsStock(handle)) return 0;
    PaletteObject& palette = PaletteOf("SetPaletteEntries", handle);
    const UINT size = static_cast<UINT>(palette.entries.size());
    if (!entries || start >= size) return 0;
    const UINT copied = count < size - start ? count : size - start;
    for (UINT i = 0; i < copied; ++i) palette.entries[start + i] = entries[i];
    return copied;
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF color) {
    std::lock_guard<std::mutex> guard(g_lock);
    const PaletteObject& palette = PaletteOf("GetNearestPaletteIndex", handle);
    if (palette.entries.empty()) return CLR_INVALID;
    // The entry at the smallest squared distance; the lowest index wins a tie.
    UINT best = 0;
    long bestDistance = LONG_MAX;
    for (UINT i = 0; i < palette.entries.size(); ++i) {
        const PALETTEENTRY& e = palette.entries[i];
        const long dr = long(e.peRed) - GetRValue(color);
        const long dg = long(e.peGreen) - GetGValue(color);
        const long db = long(e.peBlue) - GetBValue(color);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!object) return FALSE;
    std::lock_guard<std::mutex> guard(g_lock);
    if (IsStock(object)) return TRUE;
    PaletteObject* palette = &PaletteOf("DeleteObject", object);
    LivePalettes().erase(palette);
    delete palette;
    return TRUE;
}

HGDIOBJ GetStockObject(int which) { return which == DEFAULT_PALETTE ? &DefaultPalette() : nullptr; }

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
    std::lock_guard<std::mutex> guard(g_lock);
    const PaletteObject& palette = PaletteOf("GetObject", object);
    // A palette describes itself by its entry count, one WORD.
    if (!buffer) return sizeof(WORD);
    if (size < static_cast<int>(sizeof(WORD))) return 0;
    const WORD count = static_cast<WORD>(palette.entries.size());
    memcpy(buffer, &count, sizeof(count));
    return sizeof(WORD);
}

size_t LiveGdiObjects() {
    std::lock_guard<std::mutex> guard(g_lock);
    return LivePalettes().size();
}

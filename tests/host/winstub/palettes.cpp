// Logical palettes and the GDI object table. Each palette keeps its own copy of exactly the
// entries it was created with.
#include <windows.h>

#include <climits>
#include <cstring>
#include <unordered_set>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/gdi_objects.h"
#include "tests/host/winstub/live_objects.h"

namespace {

// Holds created objects only. The stock palette and bitmap never enter it, so they do not show up
// in the live count.
std::unordered_set<GdiObject*>& LiveObjects() {
    static std::unordered_set<GdiObject*> live;
    return live;
}

bool IsStock(HGDIOBJ object) {
    return object == static_cast<GdiObject*>(&DefaultPalette()) || object == static_cast<GdiObject*>(&DefaultBitmap());
}

}  // namespace

// The mutex is not recursive. AddGdiObject, FindGdiObject, PaletteOf and BitmapOf do not take it
// but rely on the caller holding it; functions that do take it must not call one another.
std::mutex& GdiLock() {
    static std::mutex lock;
    return lock;
}

void AddGdiObject(GdiObject* object) { LiveObjects().insert(object); }

GdiObject* FindGdiObject(HGDIOBJ handle) {
    // Stock objects are missing from the table, so they have to be recognised before the lookup.
    if (IsStock(handle)) return static_cast<GdiObject*>(handle);
    auto* object = static_cast<GdiObject*>(handle);
    return LiveObjects().count(object) ? object : nullptr;
}

PaletteObject& PaletteOf(const char* call, HGDIOBJ handle) {
    GdiObject* object = FindGdiObject(handle);
    // The kind is tested before the cast, which does no check of its own; a bitmap handle would
    // otherwise be read as a palette.
    if (!object || object->kind != GdiObject::Palette) WinStubMisuse(call, "handle of no live palette");
    return static_cast<PaletteObject&>(*object);
}

BitmapObject& BitmapOf(const char* call, HGDIOBJ handle) {
    GdiObject* object = FindGdiObject(handle);
    if (!object || object->kind != GdiObject::Bitmap) WinStubMisuse(call, "handle of no live bitmap");
    return static_cast<BitmapObject&>(*object);
}

PaletteObject& DefaultPalette() {
    // Filled once, on first use, and kept to the end of the process, so its address can serve as a
    // handle throughout.
    static PaletteObject palette = [] {
        PaletteObject made;
        made.entries = {{0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
                        {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
                        {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
                        {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
                        {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}};
        return made;
    }();
    return palette;
}

BitmapObject& DefaultBitmap() {
    static BitmapObject bitmap(1, 1);
    return bitmap;
}

HPALETTE CreatePalette(const LOGPALETTE* logPalette) {
    if (!logPalette) return nullptr;
    auto* palette = new PaletteObject;
    // Reads palNumEntries entries starting at palPalEntry, so the caller's block must really hold
    // that many.
    palette->entries.assign(logPalette->palPalEntry, logPalette->palPalEntry + logPalette->palNumEntries);
    std::lock_guard<std::mutex> guard(GdiLock());
    AddGdiObject(palette);
    return reinterpret_cast<HPALETTE>(static_cast<GdiObject*>(palette));
}

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, PALETTEENTRY* entries) {
    std::lock_guard<std::mutex> guard(GdiLock());
    const PaletteObject& palette = PaletteOf("GetPaletteEntries", handle);
    const UINT size = static_cast<UINT>(palette.entries.size());
    // Without a buffer this is a question for the size, answered before the range is looked at.
    if (!entries) return size;
    if (start >= size) return 0;
    // Because start is below size the subtraction cannot wrap, while start + count could. With 256
    // entries, start 250 and count 10, 6 are copied.
    const UINT copied = count < size - start ? count : size - start;
    for (UINT i = 0; i < copied; ++i) entries[i] = palette.entries[start + i];
    return copied;
}

UINT SetPaletteEntries(HPALETTE handle, UINT start, UINT count, const PALETTEENTRY* entries) {
    std::lock_guard<std::mutex> guard(GdiLock());
    // The stock palette is shared by all contexts that have not selected another, so changes to it
    // are refused.
    if (IsStock(handle)) return 0;
    PaletteObject& palette = PaletteOf("SetPaletteEntries", handle);
    const UINT size = static_cast<UINT>(palette.entries.size());
    if (!entries || start >= size) return 0;
    // Only existing entries are overwritten; the palette does not grow.
    const UINT copied = count < size - start ? count : size - start;
    for (UINT i = 0; i < copied; ++i) palette.entries[start + i] = entries[i];
    return copied;
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF color) {
    std::lock_guard<std::mutex> guard(GdiLock());
    const PaletteObject& palette = PaletteOf("GetNearestPaletteIndex", handle);
    if (palette.entries.empty()) return CLR_INVALID;
    // The entry at the smallest squared distance; the lowest index wins a tie.
    UINT best = 0;
    // The largest real distance is 3 * 255 * 255 = 195075, so the first entry replaces this start
    // value.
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

BOOL DeleteObject(HGDIOBJ handle) {
    if (!handle) return FALSE;
    std::lock_guard<std::mutex> guard(GdiLock());
    // Stock objects are statics and must not be freed; the call reports success and leaves them
    // alone.
    if (IsStock(handle)) return TRUE;
    GdiObject* object = FindGdiObject(handle);
    if (!object) WinStubMisuse("DeleteObject", "handle of no live object (deleted twice?)");
    // Taken out of the table first, so a second delete is caught by the lookup and does not free
    // the object again.
    LiveObjects().erase(object);
    delete object;
    return TRUE;
}

HGDIOBJ GetStockObject(int which) {
    // Only the default palette is offered; other requests get null.
    return which == DEFAULT_PALETTE ? static_cast<GdiObject*>(&DefaultPalette()) : nullptr;
}

int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer) {
    std::lock_guard<std::mutex> guard(GdiLock());
    // Only palettes can be described: a bitmap handle ends the process here.
    const PaletteObject& palette = PaletteOf("GetObject", handle);
    // A palette describes itself by its entry count, one WORD.
    if (!buffer) return sizeof(WORD);
    // A buffer too small for the count is left untouched.
    if (size < static_cast<int>(sizeof(WORD))) return 0;
    const WORD count = static_cast<WORD>(palette.entries.size());
    std::memcpy(buffer, &count, sizeof(count));
    return sizeof(WORD);
}

size_t LiveGdiObjects() {
    std::lock_guard<std::mutex> guard(GdiLock());
    return LiveObjects().size();
}

#pragma once
#include <windows.h>

#include <mutex>
#include <vector>

// The GDI objects the host build can make: logical palettes and memory bitmaps. A handle
// is the object's address; every live object is listed, so a stale or foreign handle is
// told apart from a real one.
struct GdiObject {
    enum Kind { Palette, Bitmap };
    explicit GdiObject(Kind kind) : kind(kind) {}
    virtual ~GdiObject() = default;
    const Kind kind;
};

struct PaletteObject : GdiObject {
    PaletteObject() : GdiObject(Palette) {}
    std::vector<PALETTEENTRY> entries;
};

// A memory bitmap of 24-bit colours, one COLORREF per pixel, top row first.
struct BitmapObject : GdiObject {
    BitmapObject(int width, int height)
        : GdiObject(Bitmap), width(width), height(height), pixels(static_cast<size_t>(width) * height, 0) {}
    int width;
    int height;
    std::vector<COLORREF> pixels;
};

// Guards every table of the stand-in's GDI part.
std::mutex& GdiLock();
void AddGdiObject(GdiObject* object);
// The live object of that kind behind the handle; a handle of no live object of that kind
// ends the process (see WinStubMisuse).
PaletteObject& PaletteOf(const char* call, HGDIOBJ handle);
BitmapObject& BitmapOf(const char* call, HGDIOBJ handle);
GdiObject* FindGdiObject(HGDIOBJ handle);
// The stock palette: the twenty static colours of the system.
PaletteObject& DefaultPalette();
// The 1 x 1 bitmap every new memory device context starts with.
BitmapObject& DefaultBitmap();

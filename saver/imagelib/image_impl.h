#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/cstring.h"
#include "framework/gdi.h"
#include "saver/imagelib/dib.h"

// One picture in memory: a packed device-independent bitmap (header, colour table, rows
// bottom-up) in one locked global block, plus an optional logical palette. While a palette
// is attached the colour table holds palette indices and every draw uses DIB_PAL_COLORS,
// so whoever draws the picture selects GetPalette() into the target first.
class CImageImpl {
public:
    CImageImpl() = default;
    virtual ~CImageImpl();
    CImageImpl(const CImageImpl&) = delete;
    CImageImpl& operator=(const CImageImpl&) = delete;

    virtual BOOL IsInside(int x, int y) const;
    // A blank picture; returns the row stride, or 0 when the size is not possible or memory
    // could not be had. A negative colorType picks 0 (grey) up to 8 bits, else 2 (colour).
    virtual int Create(int width, int height, int bitsPerPixel, int colorType);
    // y counts rows in memory order: y = 0 is the bottom row.
    virtual int GetPixelIndex(int x, int y) const;
    virtual BOOL GetPixelRGB(int x, int y, BYTE* red, BYTE* green, BYTE* blue) const;
    virtual BOOL SetPixelIndex(int x, int y, int index);
    virtual BOOL SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue);
    virtual BOOL Read(const char* path);
    virtual BOOL Write(const char* path);

    // One array may serve for all three channels: NULL greens take the reds, NULL blues the greens.
    void SetPalette(int count, const BYTE* reds, const BYTE* greens, const BYTE* blues);
    // `rgb` holds `count` (at most 256) packed red, green, blue triplets.
    BOOL SetPaletteTriplets(int count, const BYTE* rgb);
    // Takes ownership of `palette`.
    BOOL AttachPalette(CPalette* palette);

    // Takes over the other picture (DIB, palette, sizes, transparent index); the other one is
    // left empty. Lets a picture read in one format be written in another.
    void MovePictureFrom(CImageImpl& source);

    BOOL Draw(CDC* dc, int x, int y, int width, int height, int xSrc, int firstScan);
    BOOL StretchDraw(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                     int srcWidth, int srcHeight);

    BYTE* imageBits = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    int bitsPerPixel = 0;
    int colorType = 0;
    int rowBytes = 0;
    // The packed DIB; imageBits points at its rows.
    UniqueDib dibHeader;
    int transparentIndex = -1;
    std::unique_ptr<CPalette> imagePalette;

protected:
    // Frees the DIB and the palette; the picture is empty afterwards.
    void ReleasePicture();
    // Takes over a packed DIB made elsewhere (a file reader) and derives the members from it.
    void AdoptDib(UniqueDib dib);
    void ReplacePalette(std::unique_ptr<CPalette> palette);

private:
    BOOL DrawTransparent(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                         int srcWidth, int srcHeight);
};

// A picture that belongs to a file: remembers the file last read or written.
class CFileImageImpl : public CImageImpl {
public:
    explicit CFileImageImpl(const char* path) : fileName(path) {}

    CString fileName;

protected:
    // An empty path keeps the remembered file.
    void TakePath(const char* path) {
        if (path && *path) fileName = path;
    }
};

class CBmpImageImpl : public CFileImageImpl {
public:
    using CFileImageImpl::CFileImageImpl;
    BOOL Read(const char* path) override;
    BOOL Write(const char* path) override;
};

class CGifImageImpl : public CFileImageImpl {
public:
    using CFileImageImpl::CFileImageImpl;
    BOOL Read(const char* path) override;
};

class CJpegImageImpl : public CFileImageImpl {
public:
    explicit CJpegImageImpl(const char* path) : CFileImageImpl(path) {}
    BOOL Read(const char* path) override;
    BOOL Write(const char* path) override;
    // The JPEG stream Write puts in the file, at `quality`.
    BOOL Encode(std::vector<BYTE>* jpeg) const;

    int quality = 30;
};

class CPngImageImpl : public CFileImageImpl {
public:
    using CFileImageImpl::CFileImageImpl;
    BOOL Read(const char* path) override;
    BOOL Write(const char* path) override;
};

// A new empty implementation for a format code (FORMAT_BMP, FORMAT_JPG, FORMAT_GIF,
// FORMAT_PNG) remembering `path`; none for other codes or without memory.
std::unique_ptr<CImageImpl> NewImageImpl(int format, const char* path);

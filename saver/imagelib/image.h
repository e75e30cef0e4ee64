#pragma once
#include <windows.h>

#include <memory>

#include "framework/cobject.h"
#include "framework/cstring.h"
#include "framework/gdi.h"
#include "saver/core/picture_formats.h"
#include "saver/imagelib/image_impl.h"

// The picture the program works with: picks the format implementation for a file, reads
// it at once, and forwards every query, pixel, palette and drawing operation to it.
// Construction never fails visibly: check IsValid() (or a width and height above 0).
class CImage : public CObject {
public:
    CImage(const char* path, int format);
    ~CImage() override;

    // These require an implementation (always present after a construction with a
    // known format code).
    virtual int GetRowBytes() const;
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetBitsPerPixel() const;
    virtual int GetColorType() const;
    virtual BOOL IsInside(int x, int y) const;
    // A blank picture; makes a BMP implementation first when there is none.
    virtual int Create(int width, int height, int bitsPerPixel, int colorType);
    // Replaces the implementation by an empty one for `format`; FALSE for codes without one.
    virtual BOOL CreateImpl(const char* path, int format);
    virtual BOOL Draw(CDC* dc, int x, int y, int width = -1, int height = -1, int xSrc = 0, int firstScan = 0);
    virtual BOOL StretchDraw(CDC* dc, int xDest, int yDest, int destWidth = -1, int destHeight = -1,
                             int xSrc = 0, int ySrc = 0, int srcWidth = -1, int srcHeight = -1);
    virtual int GetPixelIndex(int x, int y) const;
    virtual BOOL GetPixelRGB(int x, int y, BYTE* red, BYTE* green, BYTE* blue) const;
    virtual BOOL SetPixelIndex(int x, int y, int index);
    virtual BOOL SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue);
    virtual void SetPalette(int count, const BYTE* reds, const BYTE* greens = nullptr, const BYTE* blues = nullptr);
    virtual BOOL SetPaletteTriplets(int count, const BYTE* rgb);
    virtual BOOL AttachPalette(CPalette* palette);
    virtual CPalette* GetPalette() const;
    virtual BOOL IsValid() const;
    virtual CImageImpl* GetImpl() const;
    virtual BYTE* GetBits() const;

    int GetFormat() const { return m_nFormat; }
    const CString& GetPath() const { return m_strPath; }

private:
    void Load(const char* path, int format);

    int m_nFormat = FORMAT_BY_EXTENSION;
    CString m_strPath;
    std::unique_ptr<CImageImpl> m_pImpl;
};

#include "saver/imagelib/image.h"

#include <new>

#include "saver/imagelib/image_format.h"

CImage::CImage(const char* path, int format) { Load(path, format, FALSE); }

CImage::CImage(const char* path, int format, BOOL trueColour) { Load(path, format, trueColour); }

CImage::~CImage() = default;

void CImage::Load(const char* path, int format, BOOL trueColour) {
    const int oldFormat = m_nFormat;
    m_strPath = path;
    if (format == FORMAT_BY_EXTENSION) format = FormatOfPath(m_strPath);
    m_nFormat = format;
    if (!m_pImpl || format != oldFormat) {
        if (!CreateImpl(m_strPath, format)) return;
    }
    m_pImpl->readTrueColour = trueColour;
    m_pImpl->Read(m_strPath);
}

BOOL CImage::CreateImpl(const char* path, int format) {
    // The old picture is freed before the new implementation is allocated, so a failure leaves
    // none at all. m_nFormat is left to the caller.
    m_pImpl.reset();
    m_pImpl = NewImageImpl(format, path);
    return m_pImpl != nullptr;
}

std::unique_ptr<CImageImpl> NewImageImpl(int format, const char* path) {
    switch (format) {
    // The nothrow form turns lack of memory into a null pointer, the same answer as for an unknown
    // code, so callers need a single test.
    case FORMAT_BMP: return std::unique_ptr<CImageImpl>(new (std::nothrow) CBmpImageImpl(path));
    case FORMAT_JPG: return std::unique_ptr<CImageImpl>(new (std::nothrow) CJpegImageImpl(path));
    case FORMAT_GIF: return std::unique_ptr<CImageImpl>(new (std::nothrow) CGifImageImpl(path));
    case FORMAT_PNG: return std::unique_ptr<CImageImpl>(new (std::nothrow) CPngImageImpl(path));
    default: return nullptr;
    }
}

int CImage::Create(int width, int height, int bitsPerPixel, int colorType) {
    if (!m_pImpl) {
        if (!CreateImpl("", FORMAT_BMP)) return 0;
        // Set only after CreateImpl succeeded; on failure the recorded format and path stay as
        // they were.
        m_nFormat = FORMAT_BMP;
        m_strPath = "";
    }
    return m_pImpl->Create(width, height, bitsPerPixel, colorType);
}

int CImage::GetRowBytes() const { return m_pImpl->rowBytes; }
int CImage::GetWidth() const { return m_pImpl->imageWidth; }
int CImage::GetHeight() const { return m_pImpl->imageHeight; }
int CImage::GetBitsPerPixel() const { return m_pImpl->bitsPerPixel; }
int CImage::GetColorType() const { return m_pImpl->colorType; }
BOOL CImage::IsInside(int x, int y) const { return m_pImpl->IsInside(x, y); }

BOOL CImage::Draw(CDC* dc, int x, int y, int width, int height, int xSrc, int firstScan) {
    return m_pImpl->Draw(dc, x, y, width, height, xSrc, firstScan);
}

BOOL CImage::StretchDraw(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                         int srcWidth, int srcHeight) {
    return m_pImpl->StretchDraw(dc, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight);
}

int CImage::GetPixelIndex(int x, int y) const { return m_pImpl->GetPixelIndex(x, y); }
BOOL CImage::GetPixelRGB(int x, int y, BYTE* red, BYTE* green, BYTE* blue) const {
    return m_pImpl->GetPixelRGB(x, y, red, green, blue);
}
BOOL CImage::SetPixelIndex(int x, int y, int index) { return m_pImpl->SetPixelIndex(x, y, index); }
BOOL CImage::SetPixelRGB(int x, int y, BYTE red, BYTE green, BYTE blue) {
    return m_pImpl->SetPixelRGB(x, y, red, green, blue);
}
void CImage::SetPalette(int count, const BYTE* reds, const BYTE* greens, const BYTE* blues) {
    m_pImpl->SetPalette(count, reds, greens, blues);
}
BOOL CImage::SetPaletteTriplets(int count, const BYTE* rgb) { return m_pImpl->SetPaletteTriplets(count, rgb); }
BOOL CImage::AttachPalette(CPalette* palette) { return m_pImpl->AttachPalette(palette); }
// The implementation keeps ownership: the pointer goes stale once the palette is replaced or the
// picture released.
CPalette* CImage::GetPalette() const { return m_pImpl->imagePalette.get(); }
BOOL CImage::IsValid() const { return m_pImpl && m_pImpl->dibHeader; }
CImageImpl* CImage::GetImpl() const { return m_pImpl.get(); }
BYTE* CImage::GetBits() const { return m_pImpl->imageBits; }

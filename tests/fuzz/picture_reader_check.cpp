#include "tests/fuzz/picture_reader_check.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sanitizer/asan_interface.h>
#include <string>
#include <unistd.h>

#include "saver/imagelib/image.h"
#include "saver/imagelib/palette_utils.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/host/winstub/census.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "picture reader: %s\n", what);
    std::abort();
}

// Drawing and writing a picture cost far more than reading it; pictures above this size are
// only read, so that the fuzzer keeps its pace.
constexpr long long kLargestPictureToUse = 1 << 16;

bool SmallEnoughToUse(const CImage& image) {
    return static_cast<long long>(image.GetWidth()) * image.GetHeight() <= kLargestPictureToUse;
}

// Every byte of every row must lie in memory the picture owns; asking the sanitizer's
// shadow memory is as strict as reading each byte and far faster for large pictures.
bool RowsAreAddressable(const CImageImpl& picture) {
    const size_t bytes = static_cast<size_t>(picture.rowBytes) * static_cast<size_t>(picture.imageHeight);
    return __asan_region_is_poisoned(picture.imageBits, bytes) == nullptr;
}

void QueryPixels(CImage& image) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int stepX = width > 32 ? width / 32 : 1;
    const int stepY = height > 32 ? height / 32 : 1;
    for (int y = -1; y <= height; y += (y < 0 || y >= height - 1) ? 1 : stepY) {
        for (int x = -1; x <= width; x += (x < 0 || x >= width - 1) ? 1 : stepX) {
            BYTE r, g, b;
            const BOOL inside = image.IsInside(x, y);
            const BOOL gotColour = image.GetPixelRGB(x, y, &r, &g, &b);
            Require(inside || !gotColour, "a pixel outside the picture has a colour");
            Require(inside || image.GetPixelIndex(x, y) == -1, "a pixel outside the picture has an index");
        }
    }
}

void QueryPalette(const CImage& image) {
    const CPalette* palette = image.GetPalette();
    if (!palette) return;
    const int count = palette->GetEntryCount();
    Require(count >= 1 && count <= 256, "palette size outside 1 to 256");
    for (int i = -1; i <= count; ++i) {
        BYTE r, g, b;
        Require(GetPaletteRGB(palette, i, &r, &g, &b) == (i >= 0 && i < count), "palette entry lookup");
    }
}

// Draws the picture the way the slideshow does: its palette selected into a memory device
// context, stretched into a small back buffer; then once more at its own size.
void DrawLikeTheSlideshow(CImage& image) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP buffer = CreateCompatibleBitmap(memory, 48, 32);
    HGDIOBJ oldBitmap = SelectObject(memory, buffer);
    CPalette* palette = image.GetPalette();
    HPALETTE oldPalette = palette ? SelectPalette(memory, *palette, FALSE) : nullptr;
    CDC dc(memory);
    Require(image.StretchDraw(&dc, 0, 0, 48, 32, 0, 0, -1, -1), "stretched drawing failed");
    Require(image.Draw(&dc, 0, 0, -1, -1, 0, 0), "drawing failed");
    if (oldPalette) SelectPalette(memory, oldPalette, TRUE);
    SelectObject(memory, oldBitmap);
    DeleteObject(buffer);
    DeleteDC(memory);
}

// Writes the picture in each format and reads that file back: what a writer accepts must
// come back with the same size.
void WriteInEveryFormat(CImage& image) {
    const struct { int format; const char* extension; } writers[] = {
        {FORMAT_BMP, "bmp"}, {FORMAT_PNG, "png"}, {FORMAT_JPG, "jpg"}};
    for (const auto& writer : writers) {
        const std::string path = ScratchPath((std::string("out.") + writer.extension).c_str());
        std::unique_ptr<CImageImpl> target = NewImageImpl(writer.format, path.c_str());
        Require(target != nullptr, "no implementation for a writer");
        target->MovePictureFrom(*image.GetImpl());
        const BOOL written = target->Write(path.c_str());
        image.GetImpl()->MovePictureFrom(*target);
        if (written) {
            CImage again(path.c_str(), writer.format);
            if (again.IsValid()) {
                Require(again.GetWidth() == image.GetWidth() && again.GetHeight() == image.GetHeight(),
                        "a written picture reads back at another size");
            }
        }
        unlink(path.c_str());
    }
}

}  // namespace

void CheckPictureReader(const uint8_t* data, size_t size, int format, const char* extension) {
    const WinStubCensus before = TakeWinStubCensus();
    {
        const std::string path = WriteFuzzInput(data, size, extension);
        CImage image(path.c_str(), format);
        Require(image.GetImpl() != nullptr, "no implementation for a reader");
        if (image.IsValid()) {
            const CImageImpl& picture = *image.GetImpl();
            Require(picture.imageWidth > 0 && picture.imageHeight > 0, "a valid picture without area");
            Require(picture.rowBytes >= (static_cast<long long>(picture.bitsPerPixel) * picture.imageWidth + 7) / 8,
                    "rows shorter than the picture is wide");
            Require(RowsAreAddressable(picture), "pixel rows reach outside the picture's memory");
            QueryPixels(image);
            QueryPalette(image);
            if (SmallEnoughToUse(image)) {
                DrawLikeTheSlideshow(image);
                WriteInEveryFormat(image);
            }
        }
    }
    Require(TakeWinStubCensus() == before, "a block, palette or file was not given back");
}

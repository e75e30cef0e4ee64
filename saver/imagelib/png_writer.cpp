#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>

#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/palette_utils.h"
#include "saver/imagelib/picture_rows.h"

namespace {
// Plain data only, so that a jump back from the library's error handler skips no destructor.
struct PngWriteJob {
    FILE* file;
    const CImageImpl* image;
    png_structp png;
    png_infop info;
    BYTE* row;
};

// Colours of an index picture: its palette, or the colour table it draws with.
int PictureColors(const CImageImpl& image, png_color colors[256]) {
    const int count = 1 << image.bitsPerPixel;
    for (int i = 0; i < count; ++i) {
        BYTE r = 0, g = 0, b = 0;
        if (image.imagePalette) {
            GetPaletteRGB(image.imagePalette.get(), i, &r, &g, &b);
        } else if (i < DibColorCount(image.dibHeader.get())) {
            const RGBQUAD& entry = reinterpret_cast<const RGBQUAD*>(image.dibHeader.get() + 1)[i];
            r = entry.rgbRed;
            g = entry.rgbGreen;
            b = entry.rgbBlue;
        }
        colors[i] = png_color{r, g, b};
    }
    return count;
}

BOOL EncodePng(PngWriteJob* job) {
    job->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!job->png) return FALSE;
    job->info = png_create_info_struct(job->png);
    if (!job->info || setjmp(png_jmpbuf(job->png))) {
        std::free(job->row);
        png_destroy_write_struct(&job->png, &job->info);
        return FALSE;
    }
    png_structp png = job->png;
    png_infop info = job->info;
    const CImageImpl& image = *job->image;
    png_init_io(png, job->file);

    // Index pictures keep their depth and go out with their colours as PLTE; 24-bit rows go
    // out as they are (blue, green, red swapped by the library); other depths as RGB.
    const bool indexed = image.bitsPerPixel <= 8;
    const bool direct = image.bitsPerPixel == 24;
    if (indexed) {
        png_set_IHDR(png, info, image.imageWidth, image.imageHeight, image.bitsPerPixel, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colors[256];
        png_set_PLTE(png, info, colors, PictureColors(image, colors));
    } else {
        png_set_IHDR(png, info, image.imageWidth, image.imageHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (direct) png_set_bgr(png);
    }
    png_write_info(png, info);

    const size_t rowLength = indexed || direct ? (static_cast<size_t>(image.bitsPerPixel) * image.imageWidth + 7) / 8
                                               : static_cast<size_t>(image.imageWidth) * 3;
    job->row = static_cast<BYTE*>(std::malloc(rowLength));
    if (!job->row) png_error(png, "out of memory");
    for (int y = image.imageHeight - 1; y >= 0; --y) {
        if (indexed || direct)
            std::memcpy(job->row, image.imageBits + static_cast<size_t>(y) * image.rowBytes, rowLength);
        else
            PictureRowToRgb(image, y, job->row);
        png_write_row(png, job->row);
    }
    std::free(job->row);
    job->row = nullptr;
    png_write_end(png, info);
    png_destroy_write_struct(&job->png, &job->info);
    return TRUE;
}
}

BOOL CPngImageImpl::Write(const char* path) {
    TakePath(path);
    if (!dibHeader.get()) return FALSE;
    FILE* file = std::fopen(fileName, "wb");
    if (!file) return FALSE;
    PngWriteJob job = {file, this, nullptr, nullptr, nullptr};
    BOOL written = EncodePng(&job);
    if (std::fclose(file) != 0) written = FALSE;
    // A failed write leaves no broken file behind under the picture's name.
    if (!written) std::remove(fileName);
    return written;
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <png.h>

#include "saver/core/picture_budget.h"
#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_file.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/png_chunk_filter.h"
#include "saver/imagelib/png_support.h"

namespace {
// Transparent areas are composited over this colour.
const png_color_16 kBackground = {0, 31, 127, 255, 0};

// The only ancillary chunks that change the pixels the reader produces; every other one is
// passed over unread.
const png_byte kChunksThatChangePixels[] = "gAMA\0sRGB\0cHRM";
constexpr int kChunksThatChangePixelsCount = 3;

// Plain data only, so that a jump back from the library's error handler skips no destructor.
struct PngReadJob {
    FILE* file;
    unsigned long long fileBytes;
    CImageImpl* image;
    png_structp png;
    png_infop info;
    BYTE* row;
    bool decoded;
};

void AttachGreyRamp(CImageImpl* image, int fileDepth) {
    const int levels = 1 << fileDepth;
    BYTE ramp[256];
    for (int i = 0; i < levels; ++i) ramp[i] = static_cast<BYTE>(i * 255 / (levels - 1));
    image->SetPalette(levels, ramp, nullptr, nullptr);
}

BOOL DecodePng(PngReadJob* job) {
    png_structp png = job->png;
    png_infop info = job->info;
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    SkipAncillaryChunksExcept(png, kChunksThatChangePixels, kChunksThatChangePixelsCount);
    png_init_io(png, job->file);
    png_read_info(png, info);

    const int fileDepth = png_get_bit_depth(png, info);
    const int fileType = png_get_color_type(png, info);
    const bool palette = fileType == PNG_COLOR_TYPE_PALETTE;
    const bool grey = (fileType & PNG_COLOR_MASK_COLOR) == 0;
    const bool transparent = (fileType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_background(png, &kBackground, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1.0);
    if (fileDepth == 16) png_set_strip_16(png);
    // Grey with transparency is composited over the (coloured) background, so it becomes colour.
    const bool greyToColour = grey && transparent;
    if (greyToColour) {
        // A transparent grey level only meets the background as an alpha channel.
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        png_set_gray_to_rgb(png);
    }
    // GDI draws no 2-bit pictures: one pixel a byte instead.
    if (fileDepth == 2 && !greyToColour) png_set_packing(png);
    png_set_bgr(png);
    const int passes = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ? png_set_interlace_handling(png) : 1;
    png_read_update_info(png, info);

    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    const int depth = png_get_bit_depth(png, info) * png_get_channels(png, info);
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return FALSE;
    int pictureType = palette ? PNG_COLOR_TYPE_PALETTE : (grey ? PNG_COLOR_TYPE_GRAY : fileType);
    if (greyToColour) pictureType = (fileType & PNG_COLOR_MASK_ALPHA) ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    CImageImpl* image = job->image;
    if (!FitsPictureBudget(width, height, DibPixelBytes(depth), job->fileBytes) ||
        image->Create(width, height, depth, pictureType) == 0)
        return FALSE;
    if (palette) {
        png_colorp entries = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &entries, &count) && count > 0)
            image->SetPaletteTriplets(count > 256 ? 256 : count, reinterpret_cast<const BYTE*>(entries));
    } else if (grey && !greyToColour) {
        AttachGreyRamp(image, fileDepth == 16 ? 8 : fileDepth);
    }

    const size_t rowLength = (static_cast<size_t>(depth) * width + 7) / 8;
    job->row = static_cast<BYTE*>(std::calloc(png_get_rowbytes(png, info) + 1, 1));
    if (!job->row) png_error(png, "out of memory");
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = height - 1; y >= 0; --y) {
            BYTE* target = image->imageBits + static_cast<size_t>(y) * image->rowBytes;
            // Later passes fill in pixels between those of earlier ones.
            if (pass > 0) std::memcpy(job->row, target, rowLength);
            png_read_row(png, job->row, nullptr);
            std::memcpy(target, job->row, rowLength);
        }
    }
    png_read_end(png, nullptr);
    return TRUE;
}

}

BOOL CPngImageImpl::Read(const char* path) {
    TakePath(path);
    UniqueStdioFile file(std::fopen(fileName, "rb"));
    if (!file) return FALSE;
    PngReadJob job = {file.get(), FileSizeAt(fileName), this, nullptr, nullptr, nullptr, false};
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    return RunPngDecode(&job, DecodePng) ? TRUE : FALSE;
}

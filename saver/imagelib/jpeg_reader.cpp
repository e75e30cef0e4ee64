#include <cstring>
#include <memory>
#include <new>

#include "saver/core/picture_budget.h"
#include "saver/core/pix_format.h"
#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_file.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/jpeg_support.h"

namespace {
constexpr int kQuantisedColors = 128;

// Everything the decode touches lives here, as plain data, so that a jump back from the
// library's error exit skips no destructor.
struct JpegReadJob {
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
    JpegScanLimit scanLimit;
    FILE* file;
    unsigned long long fileBytes;
    CImageImpl* image;
    bool decoded;
};

void AttachGreyRamp(CImageImpl* image, int levels) {
    BYTE ramp[256];
    for (int i = 0; i < levels; ++i) ramp[i] = static_cast<BYTE>(i * 256 / levels);
    image->SetPalette(levels, ramp, nullptr, nullptr);
}

// The quantiser's path: 8-bit palette indices, one row at a time through a row buffer.
BOOL DecodeToPalette(j_decompress_ptr cinfo, CImageImpl* image, bool grey) {
    if (!grey) {
        cinfo->quantize_colors = TRUE;
        cinfo->desired_number_of_colors = kQuantisedColors;
    }
    jpeg_start_decompress(cinfo);

    const int width = static_cast<int>(cinfo->output_width);
    const int height = static_cast<int>(cinfo->output_height);
    if (cinfo->output_components != 1 || image->Create(width, height, 8, -1) == 0) return FALSE;
    if (grey)
        AttachGreyRamp(image, 256);
    else
        image->SetPalette(cinfo->actual_number_of_colors, cinfo->colormap[0], cinfo->colormap[1], cinfo->colormap[2]);

    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width, 1);
    // The picture is bottom-up: the JPEG's top row goes into the last row in memory.
    BYTE* target = image->imageBits + static_cast<size_t>(height - 1) * image->rowBytes;
    while (cinfo->output_scanline < cinfo->output_height) {
        jpeg_read_scanlines(cinfo, row, 1);
        std::memcpy(target, row[0], static_cast<size_t>(width));
        if (cinfo->output_scanline < cinfo->output_height) target -= image->rowBytes;
    }
    jpeg_finish_decompress(cinfo);
    return TRUE;
}

// For a screen without a palette: the library writes blue, green, red rows straight into
// the 24-bit picture, grey files included.
BOOL DecodeToTrueColour(j_decompress_ptr cinfo, CImageImpl* image) {
    cinfo->out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(cinfo);

    const int width = static_cast<int>(cinfo->output_width);
    const int height = static_cast<int>(cinfo->output_height);
    if (cinfo->output_components != 3 || image->Create(width, height, 24, -1) == 0) return FALSE;
    while (cinfo->output_scanline < cinfo->output_height) {
        // Bottom-up: scan line i is memory row height - 1 - i.
        JSAMPROW row = image->imageBits + static_cast<size_t>(height - 1 - static_cast<int>(cinfo->output_scanline)) *
                                              image->rowBytes;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return TRUE;
}

BOOL DecodeJpeg(JpegReadJob* job) {
    j_decompress_ptr cinfo = &job->cinfo;
    cinfo->mem->max_memory_to_use = kMaxJpegWorkMemory;
    InstallJpegScanLimit(cinfo, &job->scanLimit);
    jpeg_stdio_src(cinfo, job->file);
    jpeg_read_header(cinfo, TRUE);

    const bool grey = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    const bool trueColour = job->image->readTrueColour != FALSE;
    // Four-component files (CMYK, YCCK) have no conversion to RGB in the library, and the
    // quantiser only serves three components: they are refused rather than shown wrong.
    const bool tooLarge = static_cast<unsigned long long>(cinfo->image_width) * cinfo->image_height > kMaxJpegPixels ||
                          !FitsPictureBudget(cinfo->image_width, cinfo->image_height, trueColour ? 3 : 1,
                                             job->fileBytes);
    if (cinfo->num_components == 4 || tooLarge) return FALSE;
    return trueColour ? DecodeToTrueColour(cinfo, job->image) : DecodeToPalette(cinfo, job->image, grey);
}

}

BOOL CJpegImageImpl::Read(const char* path) {
    TakePath(path);
    UniqueStdioFile file(std::fopen(fileName, "rb"));
    if (!file) return FALSE;
    if (HasPixHeader(fileName)) {
        BYTE header[kPixHeaderSize];
        if (std::fread(header, 1, kPixHeaderSize, file.get()) != kPixHeaderSize) return FALSE;
    }
    std::unique_ptr<JpegReadJob> job(new (std::nothrow) JpegReadJob());
    if (!job) return FALSE;
    job->file = file.get();
    job->fileBytes = FileSizeAt(fileName);
    job->image = this;
    job->cinfo.err = InstallJpegErrorManager(&job->error);
    return RunJpegDecode(job.get(), DecodeJpeg) ? TRUE : FALSE;
}

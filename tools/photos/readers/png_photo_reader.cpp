#include "tools/photos/readers/png_photo_reader.h"

#include <png.h>

#include <cstring>

#include "saver/core/picture_budget.h"
#include "saver/imagelib/png_chunk_filter.h"
#include "saver/imagelib/png_support.h"
#include "tools/photos/metadata/icc_segments.h"
#include "tools/photos/pixels/alpha_over.h"
#include "tools/photos/pixels/decode_job.h"

namespace {
// The only ancillary chunk the import uses (the colour profile); every other one is passed
// over unread.
const png_byte kKeptChunks[] = "iCCP";
constexpr int kKeptChunkCount = 1;

// Plain data only, so that a jump back from the library's error handler skips no destructor.
struct PngDecodeJob {
    const BYTE* bytes;
    size_t size;
    size_t position;
    const DecodeRequest* request;
    DecodedPhoto* photo;
    PhotoSink* sink;
    png_structp png;
    png_infop info;
    BYTE* row;
    char message[128];
    bool decoded;
};

void ReadFromMemory(png_structp png, png_bytep target, size_t count) {
    PngDecodeJob* job = static_cast<PngDecodeJob*>(png_get_io_ptr(png));
    if (count > job->size - job->position) png_error(png, "file cut short");
    std::memcpy(target, job->bytes + job->position, count);
    job->position += count;
}

void KeepMessage(png_structp png, png_const_charp message) {
    PngDecodeJob* job = static_cast<PngDecodeJob*>(png_get_error_ptr(png));
    std::snprintf(job->message, sizeof(job->message), "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

bool DecodeRows(PngDecodeJob* job) {
    png_structp png = job->png;
    png_infop info = job->info;
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kMaxIccProfileBytes);
    SkipAncillaryChunksExcept(png, kKeptChunks, kKeptChunkCount);
    png_set_read_fn(png, job, ReadFromMemory);
    png_read_info(png, info);

    DecodedPhoto* photo = job->photo;
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileLength = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileLength) && profile)
        photo->iccProfile.assign(profile, profile + profileLength);

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    const int channels = png_get_channels(png, info);
    if (channels < 3 || !FitsPictureBudget(width, height, channels, job->size))
        png_error(png, "the picture's size does not fit its data");

    photo->width = width;
    photo->height = height;
    photo->channels = 3;
    // Interlaced passes fill all the rows in turn, so such a picture is read whole; any
    // other is read a row at a time. Rows with transparency are laid over the background
    // in a row of their own.
    const size_t fileRow = png_get_rowbytes(png, info);
    const size_t heldRows = passes > 1 ? static_cast<size_t>(height) : 1;
    job->row = static_cast<BYTE*>(std::calloc(fileRow * heldRows + static_cast<size_t>(width) * 3, 1));
    if (!job->row) png_error(png, "out of memory");
    BYTE* composited = job->row + fileRow * heldRows;
    const auto deliver = [&](const BYTE* row) {
        if (channels == 4) LayRgbaRowOver(row, width, job->request->background, composited);
        job->sink->AddRow(channels == 4 ? composited : row);
    };
    job->sink->Begin(*photo);
    if (passes > 1) {
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y) png_read_row(png, job->row + fileRow * y, nullptr);
        for (int y = 0; y < height; ++y) deliver(job->row + fileRow * y);
    } else {
        for (int y = 0; y < height; ++y) {
            png_read_row(png, job->row, nullptr);
            deliver(job->row);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

// libpng's error handler keeps its message in the job before it jumps back.
bool Decode(PngDecodeJob* job) {
    job->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, KeepMessage, IgnoreWarning);
    return RunPngDecode(job, DecodeRows);
}
}

bool ReadPngPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                  PhotoSink* sink, std::string* error) {
    return RunDecodeJob(bytes, size, request, photo, sink, error, "PNG", Decode);
}

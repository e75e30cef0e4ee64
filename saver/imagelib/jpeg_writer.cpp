#include <cstdio>
#include <new>

#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/jpeg_support.h"
#include "saver/imagelib/picture_rows.h"

namespace {
// Plain data only, so that a jump back from the library's error exit skips no destructor.
struct JpegWriteJob {
    jpeg_compress_struct cinfo;
    JpegErrorManager error;
    FILE* file;
    const CImageImpl* image;
    int quality;
};

BOOL EncodeJpeg(JpegWriteJob* job) {
    j_compress_ptr cinfo = &job->cinfo;
    cinfo->err = InstallJpegErrorManager(&job->error);
    if (setjmp(job->error.recovery)) {
        jpeg_destroy_compress(cinfo);
        return FALSE;
    }
    jpeg_create_compress(cinfo);
    jpeg_stdio_dest(cinfo, job->file);
    const CImageImpl* image = job->image;
    cinfo->image_width = static_cast<JDIMENSION>(image->imageWidth);
    cinfo->image_height = static_cast<JDIMENSION>(image->imageHeight);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, job->quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->image_width * 3, 1);
    // The picture's top row is the last row in memory and the first one written.
    int y = image->imageHeight - 1;
    while (cinfo->next_scanline < cinfo->image_height) {
        PictureRowToRgb(*image, y--, row[0]);
        jpeg_write_scanlines(cinfo, row, 1);
    }
    jpeg_finish_compress(cinfo);
    jpeg_destroy_compress(cinfo);
    return TRUE;
}
}

BOOL CJpegImageImpl::Write(const char* path) {
    TakePath(path);
    if (!dibHeader) return FALSE;
    FILE* file = std::fopen(fileName, "wb");
    if (!file) return FALSE;
    JpegWriteJob* job = new (std::nothrow) JpegWriteJob();
    BOOL written = FALSE;
    if (job) {
        job->file = file;
        job->image = this;
        job->quality = quality;
        written = EncodeJpeg(job);
        delete job;
    }
    if (std::fclose(file) != 0) written = FALSE;
    // A failed write leaves no broken file behind under the picture's name.
    if (!written) std::remove(fileName);
    return written;
}

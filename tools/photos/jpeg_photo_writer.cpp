#include "tools/photos/jpeg_photo_writer.h"

#include <cstdlib>
#include <memory>

#include "saver/imagelib/jpeg_support.h"

namespace {
// Plain data only, so that a jump back from the library's error exit skips no destructor.
struct JpegEncodeJob {
    jpeg_compress_struct cinfo;
    JpegErrorManager error;
    const RgbPicture* picture;
    int quality;
    const std::vector<JpegSegment>* segments;
    unsigned char* stream;
    unsigned long streamSize;
};

bool Encode(JpegEncodeJob* job) {
    j_compress_ptr cinfo = &job->cinfo;
    cinfo->err = InstallJpegErrorManager(&job->error);
    if (setjmp(job->error.recovery)) {
        jpeg_destroy_compress(cinfo);
        return false;
    }
    jpeg_create_compress(cinfo);
    jpeg_mem_dest(cinfo, &job->stream, &job->streamSize);
    cinfo->image_width = static_cast<JDIMENSION>(job->picture->width);
    cinfo->image_height = static_cast<JDIMENSION>(job->picture->height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, job->quality, TRUE);
    cinfo->optimize_coding = TRUE;
    cinfo->dct_method = JDCT_ISLOW;
    jpeg_start_compress(cinfo, TRUE);
    for (const JpegSegment& segment : *job->segments)
        jpeg_write_marker(cinfo, segment.marker, reinterpret_cast<const JOCTET*>(segment.payload.data()),
                          static_cast<unsigned>(segment.payload.size()));
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(job->picture->Row(static_cast<int>(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    jpeg_destroy_compress(cinfo);
    return true;
}
}

bool EncodeJpeg(const RgbPicture& picture, int quality, const std::vector<JpegSegment>& segments,
                std::vector<BYTE>* jpeg) {
    // A segment's length field counts itself in 16 bits.
    for (const JpegSegment& segment : segments)
        if (segment.payload.size() > 65533) return false;
    std::unique_ptr<JpegEncodeJob> job(new JpegEncodeJob());
    job->picture = &picture;
    job->quality = quality;
    job->segments = &segments;
    const bool encoded = Encode(job.get());
    if (encoded) jpeg->assign(job->stream, job->stream + job->streamSize);
    // The library allocates the stream with malloc, and keeps it after an error too.
    std::free(job->stream);
    return encoded;
}

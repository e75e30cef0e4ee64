/*
 * Learns a JPEG's frame size from its header in memory, without decoding pixels. The working data
 * sits in a heap block that ProbeJpegStream frees on success and failure alike.
 */
#include "saver/imagelib/jpeg_probe.h"

#include <new>

#include "saver/imagelib/jpeg_support.h"

namespace {
// Plain data only, so that a jump back from the library's error exit skips no destructor.
struct JpegProbeJob {
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
};

BOOL ReadFrameSize(JpegProbeJob* job, const BYTE* data, size_t size, int* width, int* height) {
    j_decompress_ptr cinfo = &job->cinfo;
    cinfo->err = InstallJpegErrorManager(&job->error);
    // Set before the decompressor is created, as that call can already fail. The job starts
    // zeroed, so destroying a half-made decompressor is still valid.
    if (setjmp(job->error.recovery)) {
        jpeg_destroy_decompress(cinfo);
        return FALSE;
    }
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    *width = static_cast<int>(cinfo->image_width);
    *height = static_cast<int>(cinfo->image_height);
    jpeg_destroy_decompress(cinfo);
    return TRUE;
}
}

BOOL ProbeJpegStream(const BYTE* data, size_t size, int* width, int* height) {
    // jpeg_mem_src takes an unsigned long, 32 bits on Windows, which would cut off a larger size.
    if (size == 0 || size > 0xFFFFFFFFu) return FALSE;
    JpegProbeJob* job = new (std::nothrow) JpegProbeJob();
    if (!job) return FALSE;
    const BOOL probed = ReadFrameSize(job, data, size, width, height);
    delete job;
    return probed;
}

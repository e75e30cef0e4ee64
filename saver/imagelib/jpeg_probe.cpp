#include "saver/imagelib/jpeg_probe.h"

#include <memory>
#include <new>

#include "saver/imagelib/jpeg_support.h"

namespace {
// Plain data only, so that a jump back from the library's error exit skips no destructor.
struct JpegProbeJob {
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
    const BYTE* data;
    size_t size;
    int width;
    int height;
    bool decoded;
};

bool ReadFrameSize(JpegProbeJob* job) {
    j_decompress_ptr cinfo = &job->cinfo;
    jpeg_mem_src(cinfo, job->data, static_cast<unsigned long>(job->size));
    jpeg_read_header(cinfo, TRUE);
    job->width = static_cast<int>(cinfo->image_width);
    job->height = static_cast<int>(cinfo->image_height);
    return true;
}
}

BOOL ProbeJpegStream(const BYTE* data, size_t size, int* width, int* height) {
    if (size == 0 || size > 0xFFFFFFFFu) return FALSE;
    std::unique_ptr<JpegProbeJob> job(new (std::nothrow) JpegProbeJob());
    if (!job) return FALSE;
    job->data = data;
    job->size = size;
    job->cinfo.err = InstallJpegErrorManager(&job->error);
    const bool probed = RunJpegDecode(job.get(), ReadFrameSize);
    if (probed) {
        *width = job->width;
        *height = job->height;
    }
    return probed ? TRUE : FALSE;
}

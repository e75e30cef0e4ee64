#include "saver/imagelib/jpeg_encoder.h"

#include <jerror.h>

#include <algorithm>
#include <memory>
#include <new>

#include "saver/imagelib/jpeg_support.h"

namespace {
// The stream goes straight into the caller's vector, whose buffer is kept when large enough.
struct VectorDestination {
    jpeg_destination_mgr pub;
    std::vector<BYTE>* stream;
};

constexpr size_t kFirstStreamBytes = 256 * 1024;

void PointAtFreeSpace(j_compress_ptr cinfo, size_t used) {
    VectorDestination* destination = reinterpret_cast<VectorDestination*>(cinfo->dest);
    destination->pub.next_output_byte = destination->stream->data() + used;
    destination->pub.free_in_buffer = destination->stream->size() - used;
}

// Makes room for `bytes` in all; the library's memory error when there is none.
void ResizeStream(j_compress_ptr cinfo, size_t bytes) {
    bool resized = true;
    try {
        reinterpret_cast<VectorDestination*>(cinfo->dest)->stream->resize(bytes);
    } catch (const std::bad_alloc&) {
        resized = false;
    }
    if (!resized) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
}

void StartStream(j_compress_ptr cinfo) {
    std::vector<BYTE>* stream = reinterpret_cast<VectorDestination*>(cinfo->dest)->stream;
    ResizeStream(cinfo, std::max(stream->capacity(), kFirstStreamBytes));
    PointAtFreeSpace(cinfo, 0);
}

// Called when the whole stream so far fills the vector.
boolean GrowStream(j_compress_ptr cinfo) {
    const size_t used = reinterpret_cast<VectorDestination*>(cinfo->dest)->stream->size();
    ResizeStream(cinfo, used * 2);
    PointAtFreeSpace(cinfo, used);
    return TRUE;
}

void EndStream(j_compress_ptr cinfo) {
    VectorDestination* destination = reinterpret_cast<VectorDestination*>(cinfo->dest);
    destination->stream->resize(destination->stream->size() - destination->pub.free_in_buffer);
}

// Plain data only, so that a jump back from the library's error exit skips no destructor.
struct JpegEncodeJob {
    jpeg_compress_struct cinfo;
    JpegErrorManager error;
    VectorDestination destination;
    const JpegEncoding* encoding;
    const JpegRows* rows;
};

bool Encode(JpegEncodeJob* job) {
    j_compress_ptr cinfo = &job->cinfo;
    cinfo->err = InstallJpegErrorManager(&job->error);
    if (setjmp(job->error.recovery)) {
        jpeg_destroy_compress(cinfo);
        return false;
    }
    jpeg_create_compress(cinfo);
    job->destination.pub.init_destination = StartStream;
    job->destination.pub.empty_output_buffer = GrowStream;
    job->destination.pub.term_destination = EndStream;
    cinfo->dest = &job->destination.pub;
    const JpegEncoding& encoding = *job->encoding;
    cinfo->image_width = static_cast<JDIMENSION>(encoding.width);
    cinfo->image_height = static_cast<JDIMENSION>(encoding.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, encoding.quality, TRUE);
    cinfo->optimize_coding = encoding.optimizeCoding ? TRUE : FALSE;
    cinfo->dct_method = JDCT_ISLOW;
    jpeg_start_compress(cinfo, TRUE);
    for (const JpegSegment& segment : encoding.segments)
        jpeg_write_marker(cinfo, segment.marker, reinterpret_cast<const JOCTET*>(segment.payload.data()),
                          static_cast<unsigned>(segment.payload.size()));
    JSAMPARRAY scratch = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                     cinfo->image_width * 3, 1);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(job->rows->Row(static_cast<int>(cinfo->next_scanline), scratch[0]));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    jpeg_destroy_compress(cinfo);
    return true;
}
}

bool EncodeJpegStream(const JpegEncoding& encoding, const JpegRows& rows, std::vector<BYTE>* jpeg) {
    // A segment's length field counts itself in 16 bits.
    for (const JpegSegment& segment : encoding.segments)
        if (segment.payload.size() > 65533) return false;
    std::unique_ptr<JpegEncodeJob> job(new (std::nothrow) JpegEncodeJob());
    if (!job) return false;
    job->destination.stream = jpeg;
    job->encoding = &encoding;
    job->rows = &rows;
    if (Encode(job.get())) return true;
    jpeg->clear();
    return false;
}

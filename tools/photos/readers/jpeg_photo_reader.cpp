#include "tools/photos/readers/jpeg_photo_reader.h"

#include <jerror.h>

#include <cstdio>

#include "saver/core/picture_budget.h"
#include "saver/imagelib/jpeg_support.h"
#include "tools/photos/metadata/exif_orientation.h"
#include "tools/photos/metadata/icc_segments.h"
#include "tools/photos/pixels/decode_job.h"
#include "tools/photos/pixels/size_box.h"

namespace {
constexpr int kApp1 = JPEG_APP0 + 1, kApp2 = JPEG_APP0 + 2;

// Plain data only, so that a jump back from the library's error exit skips no destructor.
struct JpegDecodeJob {
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
    JpegScanLimit scanLimit;
    const BYTE* bytes;
    size_t size;
    const DecodeRequest* request;
    DecodedPhoto* photo;
    PhotoSink* sink;
    char message[JMSG_LENGTH_MAX];
    bool decoded;
};

// A picture cut short would be made with its missing part grey: it counts as broken.
// Other warnings (stray bytes between segments, common in camera files) are passed over,
// and nothing is printed from the workers.
void FailOnCutStream(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) (*cinfo->err->error_exit)(cinfo);
}

void ReadSegments(j_decompress_ptr cinfo, DecodedPhoto* photo) {
    std::vector<SegmentBytes> app2;
    bool haveExif = false;
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (m->marker == kApp1 && !haveExif && IsExifSegment(m->data, m->data_length)) {
            bool damaged = false;
            photo->orientation = ExifOrientation(m->data, m->data_length, &damaged);
            if (damaged) photo->notices.push_back("damaged EXIF data ignored; picture left unturned");
            haveExif = true;
        } else if (m->marker == kApp2) {
            app2.push_back({m->data, m->data_length});
        }
    }
    if (!AssembleIccProfile(app2, &photo->iccProfile))
        photo->notices.push_back(kDamagedProfileNotice);
}

bool DecodeRows(JpegDecodeJob* job) {
    j_decompress_ptr cinfo = &job->cinfo;
    cinfo->mem->max_memory_to_use = kMaxPhotoJpegWorkMemory;
    InstallJpegScanLimit(cinfo, &job->scanLimit);
    jpeg_mem_src(cinfo, job->bytes, static_cast<unsigned long>(job->size));
    jpeg_save_markers(cinfo, kApp1, 0xFFFF);
    jpeg_save_markers(cinfo, kApp2, 0xFFFF);
    jpeg_read_header(cinfo, TRUE);

    DecodedPhoto* photo = job->photo;
    ReadSegments(cinfo, photo);
    const int width = static_cast<int>(cinfo->image_width), height = static_cast<int>(cinfo->image_height);
    const PictureSize storedTarget = FitUprightInside({width, height}, photo->orientation, job->request->box);
    cinfo->scale_num = static_cast<unsigned>(DecodeScaleEighths({width, height}, storedTarget));
    cinfo->scale_denom = 8;
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    cinfo->dct_method = JDCT_ISLOW;
    // A scaled decode is still shrunk to about half afterwards: smooth chroma upsampling
    // would not show there, and the merged upsampler is faster. At full scale it would.
    cinfo->do_fancy_upsampling = cinfo->scale_num == cinfo->scale_denom;
    jpeg_calc_output_dimensions(cinfo);
    photo->channels = cmyk ? 4 : 3;
    photo->invertedCmyk = cmyk && cinfo->saw_Adobe_marker;
    photo->width = static_cast<int>(cinfo->output_width);
    photo->height = static_cast<int>(cinfo->output_height);
    const size_t rowBytes = static_cast<size_t>(photo->width) * photo->channels;
    if (!FitsPictureBudget(photo->width, photo->height, photo->channels, job->size)) {
        std::snprintf(job->message, sizeof(job->message), "picture too large for its data (%dx%d)", width, height);
        return false;
    }
    job->sink->Begin(*photo);
    jpeg_start_decompress(cinfo);
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 static_cast<JDIMENSION>(rowBytes), 1);
    while (cinfo->output_scanline < cinfo->output_height) {
        jpeg_read_scanlines(cinfo, row, 1);
        job->sink->AddRow(row[0]);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

void KeepMessage(JpegDecodeJob* job) {
    (*job->cinfo.err->format_message)(reinterpret_cast<j_common_ptr>(&job->cinfo), job->message);
}

bool Decode(JpegDecodeJob* job) {
    job->cinfo.err = InstallJpegErrorManager(&job->error);
    job->cinfo.err->emit_message = FailOnCutStream;
    return RunJpegDecode(job, DecodeRows, KeepMessage);
}
}

bool ReadJpegPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                   PhotoSink* sink, std::string* error) {
    return RunDecodeJob(bytes, size, request, photo, sink, error, "JPEG", Decode);
}

/*
 * Turns library failures into a jump to the caller's recovery point. The scan check raises an
 * ordinary library error, so it leaves by the same route, and `setjmp` must have filled `recovery`
 * before either can happen.
 */
#include "saver/imagelib/jpeg_support.h"

#include <jerror.h>

namespace {
void JpegErrorExit(j_common_ptr cinfo) {
    // The message is formatted as the library expects, but nobody is shown it.
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    // This cast relies on `pub` being the first member of JpegErrorManager.
    JpegErrorManager* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::longjmp(manager->recovery, 1);
}

void CheckScanCount(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    j_decompress_ptr dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    // Scan 500 still passes; scan 501 ends the decode.
    if (dinfo->input_scan_number > kMaxJpegScans) {
        cinfo->err->msg_code = JERR_BAD_SCAN_SCRIPT;
        (*cinfo->err->error_exit)(cinfo);
    }
}
}

jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager* manager) {
    jpeg_error_mgr* err = jpeg_std_error(&manager->pub);
    err->error_exit = JpegErrorExit;
    return err;
}

void InstallJpegScanLimit(j_decompress_ptr cinfo, JpegScanLimit* limit) {
    limit->pub.progress_monitor = CheckScanCount;
    limit->pub.pass_counter = limit->pub.pass_limit = 0;
    limit->pub.completed_passes = limit->pub.total_passes = 0;
    // Set this after jpeg_create_decompress, which clears the structure; `limit` must outlive the
    // decode.
    cinfo->progress = &limit->pub;
}

#pragma once
#include <windows.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "saver/imagelib/jpeg_limits.h"

// libjpeg's standard error manager whose fatal errors jump back to the reader or writer
// instead of ending the process. The jumping function must own no object with a destructor.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    jmp_buf recovery;
};

jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager* manager);

// Runs `decode` on a job of plain data holding `cinfo`, `error` (already installed) and
// `decoded`. A library error jumps back here and calls `failed` while the library's state
// still stands; whichever way the decode ends, the decompressor is destroyed once, below.
template <class Job, class Decode>
bool RunJpegDecode(Job* job, Decode decode, void (*failed)(Job*) = nullptr) {
    if (setjmp(job->error.recovery)) {
        if (failed) failed(job);
        job->decoded = false;
    } else {
        jpeg_create_decompress(&job->cinfo);
        job->decoded = decode(job);
    }
    jpeg_destroy_decompress(&job->cinfo);
    return job->decoded;
}

// Stops a decode after kMaxJpegScans progressive scans.
struct JpegScanLimit {
    jpeg_progress_mgr pub;
};
void InstallJpegScanLimit(j_decompress_ptr cinfo, JpegScanLimit* limit);

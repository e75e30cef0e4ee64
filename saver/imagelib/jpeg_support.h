#pragma once
#include <windows.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's standard error manager whose fatal errors jump back to the reader or writer
// instead of ending the process. The jumping function must own no object with a destructor.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    jmp_buf recovery;
};

jpeg_error_mgr* InstallJpegErrorManager(JpegErrorManager* manager);

// Stops a decode after too many progressive scans, which could keep a crafted small file
// decoding for minutes.
struct JpegScanLimit {
    jpeg_progress_mgr pub;
};
void InstallJpegScanLimit(j_decompress_ptr cinfo, JpegScanLimit* limit);
constexpr int kMaxJpegScans = 500;

// Two-pass quantisation keeps the whole decoded picture (3 bytes a pixel) in the library's
// memory; both limits are checked before anything that large is allocated.
constexpr unsigned long long kMaxJpegPixels = 64ull << 20;
constexpr long kMaxJpegWorkMemory = 320l << 20;

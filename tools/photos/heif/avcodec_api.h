#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
}

#include "tools/photos/heif/heif_functions.h"

// The functions of libavcodec and libavutil that the import's HEVC decoder calls, each as
// X(member, function), found by name in the DLLs (both ship beside pixtool.exe, and a user
// may replace them) or taken as linked by the native build.
#define PIX_AVCODEC_FUNCTIONS(X) \
    X(findDecoder, avcodec_find_decoder) \
    X(allocContext, avcodec_alloc_context3) \
    X(freeContext, avcodec_free_context) \
    X(open, avcodec_open2) \
    X(sendPacket, avcodec_send_packet) \
    X(receiveFrame, avcodec_receive_frame) \
    X(flushBuffers, avcodec_flush_buffers) \
    X(packetAlloc, av_packet_alloc) \
    X(packetFree, av_packet_free) \
    X(newPacket, av_new_packet) \
    X(growPacket, av_grow_packet) \
    X(shrinkPacket, av_shrink_packet)
#define PIX_AVUTIL_FUNCTIONS(X) \
    X(frameAlloc, av_frame_alloc) \
    X(frameFree, av_frame_free) \
    X(mallocZeroed, av_mallocz) \
    X(pixelFormat, av_pix_fmt_desc_get) \
    X(setLogLevel, av_log_set_level)

struct AvcodecFunctions {
    PIX_AVCODEC_FUNCTIONS(PIX_HEIF_POINTER)
    PIX_AVUTIL_FUNCTIONS(PIX_HEIF_POINTER)
};

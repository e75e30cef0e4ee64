#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
}

// The functions of libavcodec and libavutil that the import's HEVC decoder calls. Both ship
// as DLLs beside pixtool.exe that a user may replace; the native build links them.
struct AvcodecFunctions {
    decltype(&avcodec_find_decoder) findDecoder;
    decltype(&avcodec_alloc_context3) allocContext;
    decltype(&avcodec_free_context) freeContext;
    decltype(&avcodec_open2) open;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&avcodec_flush_buffers) flushBuffers;
    decltype(&av_packet_alloc) packetAlloc;
    decltype(&av_packet_free) packetFree;
    decltype(&av_new_packet) newPacket;
    decltype(&av_grow_packet) growPacket;
    decltype(&av_shrink_packet) shrinkPacket;
    decltype(&av_frame_alloc) frameAlloc;
    decltype(&av_frame_free) frameFree;
    decltype(&av_mallocz) mallocZeroed;
    decltype(&av_pix_fmt_desc_get) pixelFormat;
    decltype(&av_log_set_level) setLogLevel;
};

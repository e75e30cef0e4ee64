#pragma once
#include <memory>

#include "tools/photos/heif/avcodec_api.h"

// Owners of libavcodec's objects, each freed with the library's own function.
struct CodecContextFree {
    const AvcodecFunctions* avcodec;
    void operator()(AVCodecContext* context) const { avcodec->freeContext(&context); }
};
struct PacketFree {
    const AvcodecFunctions* avcodec;
    void operator()(AVPacket* packet) const { avcodec->packetFree(&packet); }
};
struct FrameFree {
    const AvcodecFunctions* avcodec;
    void operator()(AVFrame* frame) const { avcodec->frameFree(&frame); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;

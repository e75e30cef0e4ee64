#include "tools/photos/heif/hevc_decoder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "saver/core/picture_budget.h"
#include "tools/photos/heif/avcodec_frame_planes.h"
#include "tools/photos/heif/avcodec_handles.h"
#include "tools/photos/heif/declared_picture_size.h"
#include "tools/photos/heif/decoded_picture_hand_off.h"
#include "tools/photos/heif/decoder_threads.h"
#include "tools/photos/heif/hevc_sps.h"
#include "tools/photos/heif/idle_decoders.h"

namespace {
constexpr int kPriority = 200;  // above any HEVC decoder libheif may have of its own
constexpr size_t kLengthBytes = 4;  // each NAL unit's big-endian length, as HEIF stores it
// A decoder is kept for the next picture when its last one was the size of a grid's tile.
constexpr long long kIdleDecoderPictureArea = 1024 * 1024;
constexpr int kMostDecoderThreads = 4;

// The plugin's functions take no context of their own: the libraries' functions are given
// once, before it is registered, and never change.
AvcodecFunctions g_avcodec;
HeifImageFunctions g_heif;
const AVCodec* g_codec = nullptr;

// The stream as HEIF stores it, NAL units each after its 4-byte length, is what the decoder
// reads once this configuration says so (an `hvcC` record without parameter sets: they come
// with the picture's data). libavcodec then splits the units by the same lengths as the
// size check below.
constexpr int kConfigurationBytes = 23;
constexpr int kLengthSizeField = 21;

const char* Name() { return "libavcodec on the decoding thread, size checked"; }
void Init() {}
void Deinit() {}
int Supports(heif_compression_format format) { return format == heif_compression_HEVC ? kPriority : 0; }

// The stream is gathered in a packet of libavcodec's own, which it then reads without a copy.
struct HevcDecoder {
    CodecContext context{nullptr, CodecContextFree{&g_avcodec}};
    Packet stream{nullptr, PacketFree{&g_avcodec}};
    bool reusable = false;  // decoded a tile-sized picture on one thread and can decode the next one
};

// A decoder of `threads` threads: more than one decode the rows of a picture's slices
// side by side (HEVC's wavefronts, as phones and heif-enc write them). Each row waits for
// the one above it, so past a few threads they wait more than they decode, and each takes
// its own memory.
CodecContext OpenedDecoder(int threads) {
    CodecContext context(g_avcodec.allocContext(g_codec), CodecContextFree{&g_avcodec});
    if (!context) return context;
    context->thread_count = std::min(threads, kMostDecoderThreads);
    context->thread_type = FF_THREAD_SLICE;
    // The picture is cropped to its conformance window exactly, at any alignment.
    context->flags |= AV_CODEC_FLAG_UNALIGNED;
    context->extradata = static_cast<uint8_t*>(g_avcodec.mallocZeroed(kConfigurationBytes + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context->extradata) return CodecContext(nullptr, CodecContextFree{&g_avcodec});
    context->extradata_size = kConfigurationBytes;
    context->extradata[0] = 1;  // configuration version
    context->extradata[kLengthSizeField] = 0xfc | (kLengthBytes - 1);
    if (g_avcodec.open(context.get(), g_codec, nullptr) < 0) return CodecContext(nullptr, CodecContextFree{&g_avcodec});
    return context;
}

heif_error NewDecoder(void** decoder) {
    HevcDecoder* hevc = new (std::nothrow) HevcDecoder;
    const int threads = LentDecoderThreads();
    if (hevc && threads == 1) hevc->context = TakeIdleDecoder(g_avcodec);
    if (hevc && !hevc->context) hevc->context = OpenedDecoder(threads);
    if (hevc) hevc->stream.reset(g_avcodec.packetAlloc());
    if (!hevc || !hevc->context || !hevc->stream) {
        delete hevc;
        return DecoderFailure(heif_suberror_Unspecified, "out of memory");
    }
    *decoder = hevc;
    return DecoderOk();
}

void FreeDecoder(void* decoder) {
    HevcDecoder* hevc = static_cast<HevcDecoder*>(decoder);
    if (hevc->reusable) {
        g_avcodec.flushBuffers(hevc->context.get());
        KeepIdleDecoder(std::move(hevc->context));
    }
    delete hevc;
}

// The picture an SPS states against the size the boxes declare for it: the coded picture
// may exceed the declared one only up to whole coding blocks (64 at most), and the window
// shown not at all.
heif_error WithinDeclaredSize(const HevcPictureSizes& sizes) {
    unsigned width = 0, height = 0;
    if (!DeclaredPictureSize(&width, &height)) return DecoderOk();
    const auto wholeBlocks = [](unsigned side) { return (static_cast<unsigned long long>(side) + 63) / 64 * 64; };
    if (sizes.shownWidth > width || sizes.shownHeight > height)
        return DecoderFailure(heif_suberror_Security_limit_exceeded,
                              LargerThanDeclaredMessage("HEVC", sizes.shownWidth, sizes.shownHeight));
    if (sizes.width > wholeBlocks(width) || sizes.height > wholeBlocks(height))
        return DecoderFailure(heif_suberror_Security_limit_exceeded,
                              LargerThanDeclaredMessage("HEVC", sizes.width, sizes.height));
    return DecoderOk();
}

// Each NAL unit of `bytes` weighed, and copied to `out` with its length unless it is empty
// (libavcodec refuses a stream with an empty unit, which encoders may leave); `*kept` says
// how many bytes were copied.
heif_error CheckedUnits(const BYTE* bytes, size_t size, BYTE* out, size_t* kept) {
    for (size_t at = 0; at < size;) {
        if (size - at < kLengthBytes) return DecoderFailure(heif_suberror_End_of_data, "NAL unit length cut short");
        const size_t length = static_cast<size_t>(bytes[at]) << 24 | static_cast<size_t>(bytes[at + 1]) << 16 |
                              static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length > size - at - kLengthBytes) return DecoderFailure(heif_suberror_End_of_data, "NAL unit cut short");
        // libavcodec takes memory for the size the stream states as soon as it meets it.
        HevcPictureSizes sizes;
        if (HevcSpsPictureSizes(bytes + at + kLengthBytes, length, &sizes)) {
            if (!FitsPictureBudget(sizes.width, sizes.height, 3, size))
                return DecoderFailure(heif_suberror_Security_limit_exceeded,
                                      "HEVC picture larger than its data can hold");
            const heif_error declared = WithinDeclaredSize(sizes);
            if (declared.code != heif_error_Ok) return declared;
        }
        if (length > 0) {
            std::memcpy(out + *kept, bytes + at, kLengthBytes + length);
            *kept += kLengthBytes + length;
        }
        at += kLengthBytes + length;
    }
    return DecoderOk();
}

heif_error PushData(void* decoder, const void* data, size_t size) {
    HevcDecoder* hevc = static_cast<HevcDecoder*>(decoder);
    AVPacket* stream = hevc->stream.get();
    const int had = stream->size;
    // libheif gives no bytes, and no pointer, for an item without data.
    if (size == 0) return DecoderOk();
    if (size > static_cast<size_t>(INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE - had))
        return DecoderFailure(heif_suberror_Security_limit_exceeded, "HEVC data too large");
    const int grown = had == 0 ? g_avcodec.newPacket(stream, static_cast<int>(size))
                               : g_avcodec.growPacket(stream, static_cast<int>(size));
    if (grown < 0) return DecoderFailure(heif_suberror_Unspecified, "out of memory");
    size_t kept = 0;
    const heif_error result = CheckedUnits(static_cast<const BYTE*>(data), size, stream->data + had, &kept);
    g_avcodec.shrinkPacket(stream, had + static_cast<int>(kept));
    return result;
}

// The one picture of the stream, decoded: all of it is sent, then the decoder drained.
Frame DecodedFrame(HevcDecoder* hevc) {
    Frame frame(nullptr, FrameFree{&g_avcodec});
    AVCodecContext* context = hevc->context.get();
    if (hevc->stream->size == 0 || g_avcodec.sendPacket(context, hevc->stream.get()) < 0 ||
        g_avcodec.sendPacket(context, nullptr) < 0)
        return frame;
    frame.reset(g_avcodec.frameAlloc());
    if (frame && g_avcodec.receiveFrame(context, frame.get()) < 0) frame.reset();
    return frame;
}

// The picture for libheif, or left for the reader with the frame that holds it.
heif_error HandOver(Frame frame, heif_image** image) {
    DecodedPlanes decoded;
    if (!FramePlanes(*frame, g_avcodec.pixelFormat(static_cast<AVPixelFormat>(frame->format)), &decoded))
        return DecoderFailure(heif_suberror_Unspecified, "unusual HEVC picture layout");
    KeptPicture* kept = PictureToKeep(decoded);
    if (!kept) return ToHeifImage(g_heif, decoded, image);
    const heif_error result = ToHeifStandIn(g_heif, decoded, image);
    if (result.code != heif_error_Ok) return result;
    AVFrame* held = frame.release();
    kept->Keep(decoded, [held]() mutable { g_avcodec.frameFree(&held); });
    return result;
}

heif_error DecodeImage(void* decoder, heif_image** image) {
    HevcDecoder* hevc = static_cast<HevcDecoder*>(decoder);
    *image = nullptr;
    Frame frame = DecodedFrame(hevc);
    if (!frame) return DecoderFailure(heif_suberror_Unspecified, "no picture in the HEVC data");
    hevc->reusable = hevc->context->thread_count == 1 &&
                     static_cast<long long>(frame->width) * frame->height <= kIdleDecoderPictureArea;
    return HandOver(std::move(frame), image);
}

const heif_decoder_plugin kPlugin = {1, Name, Init, Deinit, Supports, NewDecoder, FreeDecoder, PushData, DecodeImage,
                                     nullptr, nullptr};
}

bool RegisterHevcDecoder(const AvcodecFunctions& avcodec, const HeifImageFunctions& heif) {
    g_avcodec = avcodec;
    g_heif = heif;
    // libavcodec's messages are not the user's: a damaged file is told by its failure.
    g_avcodec.setLogLevel(AV_LOG_QUIET);
    g_codec = g_avcodec.findDecoder(AV_CODEC_ID_HEVC);
    return g_codec && g_heif.registerPlugin(&kPlugin).code == heif_error_Ok;
}

const heif_decoder_plugin& HevcDecoderPlugin() { return kPlugin; }

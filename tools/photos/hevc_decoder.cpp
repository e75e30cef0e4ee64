#include "tools/photos/hevc_decoder.h"

#include <libheif/heif_plugin.h>

#include <cstring>

#include "saver/core/picture_budget.h"
#include "tools/photos/hevc_sps.h"

namespace {
// Above the priority of libheif's own libde265 decoder.
constexpr int kPriority = 200;
constexpr size_t kLengthBytes = 4;  // each NAL unit's big-endian length, as HEIF stores it


// The plugin's functions take no context of their own: the libraries' functions are given
// once, before it is registered, and never change.
HevcDecoderFunctions g_functions;

heif_error Ok() { return {heif_error_Ok, heif_suberror_Unspecified, ""}; }
heif_error Failure(heif_suberror_code code, const char* message) {
    return {heif_error_Decoder_plugin_error, code, message};
}

const char* Name() { return "libde265 on the decoding thread"; }
void Init() { g_functions.init(); }
void Deinit() {}
int Supports(heif_compression_format format) { return format == heif_compression_HEVC ? kPriority : 0; }

heif_error NewDecoder(void** decoder) {
    de265_decoder_context* context = g_functions.newDecoder();
    if (!context) return Failure(heif_suberror_Unspecified, "out of memory");
    *decoder = context;
    return Ok();
}

void FreeDecoder(void* decoder) { g_functions.freeDecoder(static_cast<de265_decoder_context*>(decoder)); }

heif_error PushData(void* decoder, const void* data, size_t size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    for (size_t at = 0; at < size;) {
        if (size - at < kLengthBytes) return Failure(heif_suberror_End_of_data, "NAL unit length cut short");
        const size_t length = static_cast<size_t>(bytes[at]) << 24 | static_cast<size_t>(bytes[at + 1]) << 16 |
                              static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        at += kLengthBytes;
        if (length > size - at) return Failure(heif_suberror_End_of_data, "NAL unit cut short");
        // libde265 takes memory for the size the stream states as soon as it meets it.
        unsigned width = 0, height = 0;
        if (HevcSpsPictureSize(bytes + at, length, &width, &height) && !FitsPictureBudget(width, height, 3, size))
            return Failure(heif_suberror_Security_limit_exceeded, "HEVC picture larger than its data can hold");
        g_functions.pushNal(static_cast<de265_decoder_context*>(decoder), bytes + at, static_cast<int>(length), 0,
                            nullptr);
        at += length;
    }
    return Ok();
}

void SetColours(const de265_image* picture, heif_image* image) {
    heif_color_profile_nclx* nclx = g_functions.nclxAlloc();
    if (!nclx) return;
    // Codes libheif does not know are left at its defaults.
    g_functions.nclxPrimaries(nclx, static_cast<uint16_t>(g_functions.primaries(picture)));
    g_functions.nclxTransfer(nclx, static_cast<uint16_t>(g_functions.transfer(picture)));
    g_functions.nclxMatrix(nclx, static_cast<uint16_t>(g_functions.matrix(picture)));
    nclx->full_range_flag = static_cast<uint8_t>(g_functions.fullRange(picture) != 0);
    g_functions.setNclx(image, nclx);
    g_functions.nclxFree(nclx);
}

heif_error ToHeifImage(const de265_image* picture, heif_image** image) {
    const de265_chroma chroma = g_functions.chroma(picture);
    const bool grey = chroma == de265_chroma_mono;
    const int bits = g_functions.bits(picture, 0);
    heif_error result = g_functions.imageCreate(g_functions.width(picture, 0), g_functions.height(picture, 0),
                                                grey ? heif_colorspace_monochrome : heif_colorspace_YCbCr,
                                                static_cast<heif_chroma>(chroma), image);
    if (result.code != heif_error_Ok) return result;
    static const heif_channel kChannels[3] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int c = 0; c < (grey ? 1 : 3); ++c) {
        const int width = g_functions.width(picture, c), height = g_functions.height(picture, c);
        int fromStride = 0, toStride = 0;
        const uint8_t* from = g_functions.plane(picture, c, &fromStride);
        if (g_functions.bits(picture, c) != bits || width < 1 || height < 1 || !from)
            result = Failure(heif_suberror_Unspecified, "unusual HEVC picture layout");
        else
            result = g_functions.addPlane(*image, kChannels[c], width, height, bits);
        uint8_t* to = result.code == heif_error_Ok ? g_functions.getPlane(*image, kChannels[c], &toStride) : nullptr;
        if (!to) {
            g_functions.imageRelease(*image);
            *image = nullptr;
            return result.code != heif_error_Ok ? result : Failure(heif_suberror_Unspecified, "out of memory");
        }
        const size_t rowBytes = static_cast<size_t>(width) * (bits > 8 ? 2 : 1);
        for (int y = 0; y < height; ++y)
            std::memcpy(to + static_cast<size_t>(y) * toStride, from + static_cast<size_t>(y) * fromStride, rowBytes);
    }
    SetColours(picture, *image);
    return Ok();
}

heif_error DecodeImage(void* decoder, heif_image** image) {
    de265_decoder_context* context = static_cast<de265_decoder_context*>(decoder);
    *image = nullptr;
    g_functions.flushData(context);
    // Without worker threads each call decodes what it can; a picture comes out at the end.
    for (int more = 1; more;) {
        more = 0;
        if (g_functions.decode(context, &more) != DE265_OK) break;
        if (const de265_image* picture = g_functions.nextPicture(context)) return ToHeifImage(picture, image);
    }
    return Failure(heif_suberror_Unspecified, "no picture in the HEVC data");
}

const heif_decoder_plugin kPlugin = {1, Name, Init, Deinit, Supports, NewDecoder, FreeDecoder, PushData, DecodeImage,
                                     nullptr, nullptr};
}

bool RegisterHevcDecoder(const HevcDecoderFunctions& functions) {
    g_functions = functions;
    return g_functions.registerPlugin(&kPlugin).code == heif_error_Ok;
}

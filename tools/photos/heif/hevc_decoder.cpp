#include "tools/photos/heif/hevc_decoder.h"

#include <libheif/heif_plugin.h>

#include <new>

#include "saver/core/picture_budget.h"
#include "tools/photos/heif/declared_picture_size.h"
#include "tools/photos/heif/decoded_picture_hand_off.h"
#include "tools/photos/heif/hevc_sps.h"

namespace {
// Above the priority of libheif's own libde265 decoder.
constexpr int kPriority = 200;
constexpr size_t kLengthBytes = 4;  // each NAL unit's big-endian length, as HEIF stores it

// The plugin's functions take no context of their own: the libraries' functions are given
// once, before it is registered, and never change.
HevcDecoderFunctions g_functions;
HeifImageFunctions g_heif;

const char* Name() { return "libde265 on the decoding thread"; }
void Init() { g_functions.init(); }
void Deinit() {}
int Supports(heif_compression_format format) { return format == heif_compression_HEVC ? kPriority : 0; }

// The libde265 context, unless its picture was left for the reader.
struct HevcDecoder {
    de265_decoder_context* context = nullptr;
};

heif_error NewDecoder(void** decoder) {
    HevcDecoder* hevc = new (std::nothrow) HevcDecoder;
    if (hevc) hevc->context = g_functions.newDecoder();
    if (!hevc || !hevc->context) {
        delete hevc;
        return DecoderFailure(heif_suberror_Unspecified, "out of memory");
    }
    *decoder = hevc;
    return DecoderOk();
}

void FreeDecoder(void* decoder) {
    HevcDecoder* hevc = static_cast<HevcDecoder*>(decoder);
    if (hevc->context) g_functions.freeDecoder(hevc->context);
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

heif_error PushData(void* decoder, const void* data, size_t size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    for (size_t at = 0; at < size;) {
        if (size - at < kLengthBytes) return DecoderFailure(heif_suberror_End_of_data, "NAL unit length cut short");
        const size_t length = static_cast<size_t>(bytes[at]) << 24 | static_cast<size_t>(bytes[at + 1]) << 16 |
                              static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        at += kLengthBytes;
        if (length > size - at) return DecoderFailure(heif_suberror_End_of_data, "NAL unit cut short");
        // libde265 takes memory for the size the stream states as soon as it meets it.
        HevcPictureSizes sizes;
        if (HevcSpsPictureSizes(bytes + at, length, &sizes)) {
            if (!FitsPictureBudget(sizes.width, sizes.height, 3, size))
                return DecoderFailure(heif_suberror_Security_limit_exceeded,
                                      "HEVC picture larger than its data can hold");
            const heif_error declared = WithinDeclaredSize(sizes);
            if (declared.code != heif_error_Ok) return declared;
        }
        g_functions.pushNal(static_cast<HevcDecoder*>(decoder)->context, bytes + at, static_cast<int>(length), 0,
                            nullptr);
        at += length;
    }
    return DecoderOk();
}

DecodedPlanes PlanesOf(const de265_image* picture) {
    DecodedPlanes decoded;
    decoded.chroma = static_cast<heif_chroma>(g_functions.chroma(picture));
    decoded.planes = decoded.chroma == heif_chroma_monochrome ? 1 : 3;
    decoded.bits = g_functions.bits(picture, 0);
    for (int c = 0; c < decoded.planes; ++c) {
        int stride = 0;
        decoded.plane[c] = g_functions.plane(picture, c, &stride);
        decoded.stride[c] = stride;
        decoded.width[c] = g_functions.width(picture, c);
        decoded.height[c] = g_functions.height(picture, c);
        if (g_functions.bits(picture, c) != decoded.bits) decoded.plane[c] = nullptr;
    }
    decoded.primaries = g_functions.primaries(picture);
    decoded.transfer = g_functions.transfer(picture);
    decoded.matrix = g_functions.matrix(picture);
    decoded.fullRange = g_functions.fullRange(picture) != 0;
    return decoded;
}

// The picture for libheif, or left for the reader with the context that holds it.
heif_error HandOver(HevcDecoder* hevc, const de265_image* picture, heif_image** image) {
    const DecodedPlanes decoded = PlanesOf(picture);
    KeptPicture* kept = PictureToKeep(decoded);
    if (!kept) return ToHeifImage(g_heif, decoded, image);
    const heif_error result = ToHeifStandIn(g_heif, decoded, image);
    if (result.code != heif_error_Ok) return result;
    de265_decoder_context* context = hevc->context;
    hevc->context = nullptr;
    kept->Keep(decoded, [context] { g_functions.freeDecoder(context); });
    return result;
}

heif_error DecodeImage(void* decoder, heif_image** image) {
    HevcDecoder* hevc = static_cast<HevcDecoder*>(decoder);
    de265_decoder_context* context = hevc->context;
    *image = nullptr;
    g_functions.flushData(context);
    // Without worker threads each call decodes what it can; a picture comes out at the end.
    for (int more = 1; more;) {
        more = 0;
        if (g_functions.decode(context, &more) != DE265_OK) break;
        if (const de265_image* picture = g_functions.nextPicture(context)) return HandOver(hevc, picture, image);
    }
    return DecoderFailure(heif_suberror_Unspecified, "no picture in the HEVC data");
}

const heif_decoder_plugin kPlugin = {1, Name, Init, Deinit, Supports, NewDecoder, FreeDecoder, PushData, DecodeImage,
                                     nullptr, nullptr};
}

bool RegisterHevcDecoder(const HevcDecoderFunctions& functions, const HeifImageFunctions& heif) {
    g_functions = functions;
    g_heif = heif;
    return g_heif.registerPlugin(&kPlugin).code == heif_error_Ok;
}

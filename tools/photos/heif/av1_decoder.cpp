#include "tools/photos/heif/av1_decoder.h"

#include <dav1d/dav1d.h>
#include <libheif/heif_plugin.h>

#include <cerrno>
#include <new>
#include <string>

#include "saver/core/picture_budget.h"
#include "tools/photos/heif/av1_stream_size.h"
#include "tools/photos/heif/declared_picture_size.h"
#include "tools/photos/heif/decoded_picture_hand_off.h"

namespace {
// Above the priority of libheif's own dav1d decoder.
constexpr int kPriority = 200;
constexpr int kChannels = 3;

// The libheif functions are given once, before the decoder is registered, and never change.
HeifImageFunctions g_heif;

struct Av1Decoder {
    Dav1dContext* context = nullptr;
    Dav1dData data = {};
};

// A dav1d picture, given back to dav1d when done with.
class OwnedPicture {
public:
    OwnedPicture() = default;
    ~OwnedPicture() { dav1d_picture_unref(&m_picture); }
    OwnedPicture(const OwnedPicture&) = delete;
    OwnedPicture& operator=(const OwnedPicture&) = delete;
    Dav1dPicture* get() { return &m_picture; }

private:
    Dav1dPicture m_picture = {};
};

const char* Name() { return "dav1d on the decoding thread, size checked"; }
void Init() {}
void Deinit() {}
int Supports(heif_compression_format format) { return format == heif_compression_AV1 ? kPriority : 0; }

heif_error NewDecoder(void** decoder) {
    *decoder = new (std::nothrow) Av1Decoder;
    return *decoder ? DecoderOk() : DecoderFailure(heif_suberror_Unspecified, "out of memory");
}

void FreeDecoder(void* decoder) {
    Av1Decoder* av1 = static_cast<Av1Decoder*>(decoder);
    dav1d_data_unref(&av1->data);
    if (av1->context) dav1d_close(&av1->context);
    delete av1;
}

// libheif keeps the stream until the picture is decoded: dav1d reads it where it lies.
void KeepStream(const uint8_t*, void*) {}

// The message lives on: libheif copies it after the call returns.
const char* TooLargeMessage(unsigned width, unsigned height) {
    thread_local std::string message;
    message = "AV1 picture larger than its data can hold (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    return message.c_str();
}

heif_error PushData(void* decoder, const void* data, size_t size) {
    Av1Decoder* av1 = static_cast<Av1Decoder*>(decoder);
    if (av1->context || size == 0) return DecoderFailure(heif_suberror_Unspecified, "no AV1 data");
    const BYTE* bytes = static_cast<const BYTE*>(data);
    unsigned width = 0, height = 0;
    if (!Av1StreamPictureSize(bytes, size, &width, &height))
        return DecoderFailure(heif_suberror_End_of_data, "AV1 stream cut short");
    if (width > 0 && !FitsPictureBudget(width, height, kChannels, size))
        return DecoderFailure(heif_suberror_Security_limit_exceeded, TooLargeMessage(width, height));
    unsigned declaredWidth = 0, declaredHeight = 0;
    if (width > 0 && DeclaredPictureSize(&declaredWidth, &declaredHeight) &&
        (width > declaredWidth || height > declaredHeight))
        return DecoderFailure(heif_suberror_Security_limit_exceeded, LargerThanDeclaredMessage("AV1", width, height));

    Dav1dSettings settings;
    dav1d_default_settings(&settings);
    settings.n_threads = 1;
    settings.max_frame_delay = 1;
    settings.all_layers = 0;
    // A frame header may state its own size: dav1d refuses one past the budget itself.
    settings.frame_size_limit = static_cast<unsigned>(PictureBudgetBytes(size) / kChannels);
    settings.logger.callback = nullptr;
    if (dav1d_open(&av1->context, &settings) != 0) return DecoderFailure(heif_suberror_Unspecified, "out of memory");
    if (dav1d_data_wrap(&av1->data, bytes, size, KeepStream, nullptr) != 0)
        return DecoderFailure(heif_suberror_Unspecified, "out of memory");
    return DecoderOk();
}

bool ChromaOf(Dav1dPixelLayout layout, heif_chroma* chroma) {
    switch (layout) {
    case DAV1D_PIXEL_LAYOUT_I400: *chroma = heif_chroma_monochrome; return true;
    case DAV1D_PIXEL_LAYOUT_I420: *chroma = heif_chroma_420; return true;
    case DAV1D_PIXEL_LAYOUT_I422: *chroma = heif_chroma_422; return true;
    case DAV1D_PIXEL_LAYOUT_I444: *chroma = heif_chroma_444; return true;
    }
    return false;
}

DecodedPlanes PlanesOf(const Dav1dPicture& picture, heif_chroma chroma) {
    DecodedPlanes decoded;
    decoded.chroma = chroma;
    decoded.planes = chroma == heif_chroma_monochrome ? 1 : 3;
    decoded.bits = picture.p.bpc;
    const int shiftX = chroma == heif_chroma_444 ? 0 : 1, shiftY = chroma == heif_chroma_420 ? 1 : 0;
    for (int c = 0; c < decoded.planes; ++c) {
        decoded.plane[c] = static_cast<const BYTE*>(picture.data[c]);
        decoded.stride[c] = picture.stride[c > 0 ? 1 : 0];
        decoded.width[c] = c == 0 ? picture.p.w : (picture.p.w + shiftX) >> shiftX;
        decoded.height[c] = c == 0 ? picture.p.h : (picture.p.h + shiftY) >> shiftY;
    }
    decoded.primaries = picture.seq_hdr->pri;
    decoded.transfer = picture.seq_hdr->trc;
    decoded.matrix = picture.seq_hdr->mtrx;
    decoded.fullRange = picture.seq_hdr->color_range != 0;
    return decoded;
}

heif_error DecodeImage(void* decoder, heif_image** image) {
    Av1Decoder* av1 = static_cast<Av1Decoder*>(decoder);
    *image = nullptr;
    if (!av1->context) return DecoderFailure(heif_suberror_Unspecified, "no AV1 data");
    OwnedPicture picture;
    // On one thread dav1d decodes a frame as it is sent, and it waits to be taken out.
    for (;;) {
        const size_t unsent = av1->data.sz;
        if (unsent > 0) {
            const int sent = dav1d_send_data(av1->context, &av1->data);
            if (sent < 0 && sent != DAV1D_ERR(EAGAIN))
                return DecoderFailure(heif_suberror_Unspecified, "damaged AV1 data");
        }
        const int got = dav1d_get_picture(av1->context, picture.get());
        if (got == 0) break;
        if (got != DAV1D_ERR(EAGAIN) || av1->data.sz == 0 || av1->data.sz == unsent)
            return DecoderFailure(heif_suberror_Unspecified, "no picture in the AV1 data");
    }
    heif_chroma chroma = heif_chroma_undefined;
    if (!ChromaOf(picture.get()->p.layout, &chroma) || !picture.get()->seq_hdr)
        return DecoderFailure(heif_suberror_Unspecified, "unusual AV1 picture layout");
    const DecodedPlanes decoded = PlanesOf(*picture.get(), chroma);
    KeptPicture* kept = PictureToKeep(decoded);
    if (!kept) return ToHeifImage(g_heif, decoded, image);
    // The picture is left for the reader with its own reference to dav1d's memory.
    OwnedPicture* held = new (std::nothrow) OwnedPicture;
    if (!held) return DecoderFailure(heif_suberror_Unspecified, "out of memory");
    *held->get() = *picture.get();
    *picture.get() = Dav1dPicture{};
    const heif_error result = ToHeifStandIn(g_heif, decoded, image);
    if (result.code != heif_error_Ok) {
        delete held;
        return result;
    }
    kept->Keep(decoded, [held] { delete held; });
    return result;
}

const heif_decoder_plugin kPlugin = {1, Name, Init, Deinit, Supports, NewDecoder, FreeDecoder, PushData, DecodeImage,
                                     nullptr, nullptr};
}

bool RegisterAv1Decoder(const HeifImageFunctions& heif) {
    g_heif = heif;
    return g_heif.registerPlugin(&kPlugin).code == heif_error_Ok;
}

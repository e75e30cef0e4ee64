#include "tools/photos/heif/decoder_plugin_image.h"

#include <cstring>

namespace {
void SetColours(const HeifImageFunctions& heif, const DecodedPlanes& decoded, heif_image* image) {
    heif_color_profile_nclx* nclx = heif.nclxAlloc();
    if (!nclx) return;
    // Codes libheif does not know are left at its defaults.
    heif.nclxPrimaries(nclx, static_cast<uint16_t>(decoded.primaries));
    heif.nclxTransfer(nclx, static_cast<uint16_t>(decoded.transfer));
    heif.nclxMatrix(nclx, static_cast<uint16_t>(decoded.matrix));
    nclx->full_range_flag = static_cast<uint8_t>(decoded.fullRange);
    heif.setNclx(image, nclx);
    heif.nclxFree(nclx);
}

// Adds a plane to `*image` and gives its memory; on failure releases the image and says why.
uint8_t* AddPlane(const HeifImageFunctions& heif, heif_image** image, heif_channel channel, int width, int height,
                  int bits, int* stride, heif_error* failure) {
    const heif_error result = heif.addPlane(*image, channel, width, height, bits);
    uint8_t* plane = result.code == heif_error_Ok ? heif.getPlane(*image, channel, stride) : nullptr;
    if (!plane) {
        heif.imageRelease(*image);
        *image = nullptr;
        *failure = result.code != heif_error_Ok ? result : DecoderFailure(heif_suberror_Unspecified, "out of memory");
    }
    return plane;
}
}

heif_error DecoderOk() { return {heif_error_Ok, heif_suberror_Unspecified, ""}; }

heif_error DecoderFailure(heif_suberror_code code, const char* message) {
    return {heif_error_Decoder_plugin_error, code, message};
}

heif_error ToHeifImage(const HeifImageFunctions& heif, const DecodedPlanes& decoded, heif_image** image) {
    const bool grey = decoded.chroma == heif_chroma_monochrome;
    heif_error result = heif.imageCreate(decoded.width[0], decoded.height[0],
                                         grey ? heif_colorspace_monochrome : heif_colorspace_YCbCr, decoded.chroma,
                                         image);
    if (result.code != heif_error_Ok) return result;
    static const heif_channel kChannels[3] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int c = 0; c < decoded.planes; ++c) {
        const int width = decoded.width[c], height = decoded.height[c];
        if (width < 1 || height < 1 || !decoded.plane[c]) {
            heif.imageRelease(*image);
            *image = nullptr;
            return DecoderFailure(heif_suberror_Unspecified, "unusual picture layout");
        }
        int toStride = 0;
        uint8_t* to = AddPlane(heif, image, kChannels[c], width, height, decoded.bits, &toStride, &result);
        if (!to) return result;
        const size_t rowBytes = static_cast<size_t>(width) * (decoded.bits > 8 ? 2 : 1);
        for (int y = 0; y < height; ++y)
            std::memcpy(to + static_cast<size_t>(y) * toStride, decoded.plane[c] + y * decoded.stride[c], rowBytes);
    }
    SetColours(heif, decoded, *image);
    return DecoderOk();
}

heif_error ToHeifStandIn(const HeifImageFunctions& heif, const DecodedPlanes& decoded, heif_image** image) {
    heif_error result = heif.imageCreate(1, 1, heif_colorspace_monochrome, heif_chroma_monochrome, image);
    if (result.code != heif_error_Ok) return result;
    int stride = 0;
    // At the stream's depth: libheif refuses a picture whose depth is not the one its
    // configuration box signals.
    uint8_t* pixel = AddPlane(heif, image, heif_channel_Y, 1, 1, decoded.bits, &stride, &result);
    if (!pixel) return result;
    std::memset(pixel, 0, decoded.bits > 8 ? 2 : 1);
    SetColours(heif, decoded, *image);
    return DecoderOk();
}

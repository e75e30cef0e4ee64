#pragma once
#include <windows.h>

#include <cstddef>

#include "tools/photos/heif/heif_functions.h"

// The functions of libheif that the import's own decoders for it call: each hands libheif
// its decoded picture as a heif_image.
struct HeifImageFunctions {
    PIX_HEIF_IMAGE_FUNCTIONS(PIX_HEIF_POINTER)
};

// A picture as a decoder gives it: luma, or luma and two chroma planes of `bits` each
// (two bytes a sample above 8), with the colour description of its stream.
struct DecodedPlanes {
    heif_chroma chroma = heif_chroma_undefined;
    int bits = 0;
    int planes = 0;
    int width[3] = {}, height[3] = {};
    const BYTE* plane[3] = {};
    ptrdiff_t stride[3] = {};
    int primaries = 0, transfer = 0, matrix = 0;
    bool fullRange = false;
};

heif_error DecoderOk();
heif_error DecoderFailure(heif_suberror_code code, const char* message);

// A copy of the planes for libheif, which owns it from then on.
heif_error ToHeifImage(const HeifImageFunctions& heif, const DecodedPlanes& decoded, heif_image** image);
// A one-pixel grey picture of the depth and colour description of `decoded`, for libheif in place
// of a picture the reader takes from the decoder itself.
heif_error ToHeifStandIn(const HeifImageFunctions& heif, const DecodedPlanes& decoded, heif_image** image);

#pragma once
#include <windows.h>

#include <libde265/de265.h>

#include "tools/photos/heif/decoder_plugin_image.h"

// The functions of libde265 that the HEVC decoder below calls.
struct HevcDecoderFunctions {
    decltype(&de265_init) init;
    decltype(&de265_new_decoder) newDecoder;
    decltype(&de265_free_decoder) freeDecoder;
    decltype(&de265_push_NAL) pushNal;
    decltype(&de265_flush_data) flushData;
    decltype(&de265_decode) decode;
    decltype(&de265_get_next_picture) nextPicture;
    decltype(&de265_get_image_width) width;
    decltype(&de265_get_image_height) height;
    decltype(&de265_get_chroma_format) chroma;
    decltype(&de265_get_bits_per_pixel) bits;
    decltype(&de265_get_image_plane) plane;
    decltype(&de265_get_image_full_range_flag) fullRange;
    decltype(&de265_get_image_colour_primaries) primaries;
    decltype(&de265_get_image_transfer_characteristics) transfer;
    decltype(&de265_get_image_matrix_coefficients) matrix;
};

// Registers with libheif an HEVC decoder that runs libde265 on the thread that decodes the
// photo. libheif's own decoder gives libde265 a worker thread to hand each picture to; under
// Wine every such hand-over goes through the Wine server, and it cost about as much again as
// the decoding itself, while the import already decodes one photo on each processor. False
// when libheif refuses it (its own decoder is then used).
bool RegisterHevcDecoder(const HevcDecoderFunctions& functions, const HeifImageFunctions& heif);

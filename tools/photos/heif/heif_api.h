#pragma once
#include <libheif/heif.h>

#include <string>

// The functions of libheif that pixtool uses. libheif ships as a DLL beside pixtool.exe
// that a user may replace, and it is loaded only when the first HEIF or AVIF file is met,
// so that pixtool works for every other format without it.
struct HeifApi {
    decltype(&heif_context_alloc) contextAlloc;
    decltype(&heif_context_free) contextFree;
    decltype(&heif_context_set_maximum_image_size_limit) setMaximumImageSizeLimit;
    decltype(&heif_context_set_max_decoding_threads) setMaxDecodingThreads;
    decltype(&heif_context_read_from_memory_without_copy) readFromMemoryWithoutCopy;
    decltype(&heif_context_get_primary_image_handle) getPrimaryImageHandle;
    decltype(&heif_image_handle_release) handleRelease;
    decltype(&heif_image_handle_get_width) handleGetWidth;
    decltype(&heif_image_handle_get_height) handleGetHeight;
    decltype(&heif_image_handle_get_list_of_metadata_block_IDs) handleGetListOfMetadataBlockIds;
    decltype(&heif_image_handle_get_metadata_size) handleGetMetadataSize;
    decltype(&heif_image_handle_get_metadata) handleGetMetadata;
    decltype(&heif_image_handle_get_raw_color_profile_size) handleGetRawColorProfileSize;
    decltype(&heif_image_handle_get_raw_color_profile) handleGetRawColorProfile;
    decltype(&heif_image_handle_get_nclx_color_profile) handleGetNclxColorProfile;
    decltype(&heif_nclx_color_profile_free) nclxColorProfileFree;
    decltype(&heif_decoding_options_alloc) decodingOptionsAlloc;
    decltype(&heif_decoding_options_free) decodingOptionsFree;
    decltype(&heif_decode_image) decodeImage;
    decltype(&heif_image_release) imageRelease;
    decltype(&heif_image_get_colorspace) imageGetColorspace;
    decltype(&heif_image_get_chroma_format) imageGetChromaFormat;
    decltype(&heif_image_get_width) imageGetWidth;
    decltype(&heif_image_get_height) imageGetHeight;
    decltype(&heif_image_get_bits_per_pixel_range) imageGetBitsPerPixelRange;
    decltype(&heif_image_has_channel) imageHasChannel;
    decltype(&heif_image_get_plane_readonly) imageGetPlaneReadonly;
    decltype(&heif_image_get_nclx_color_profile) imageGetNclxColorProfile;
    // What `pixtool info` tells without decoding.
    decltype(&heif_image_handle_get_ispe_width) handleGetIspeWidth;
    decltype(&heif_image_handle_get_ispe_height) handleGetIspeHeight;
    decltype(&heif_image_handle_get_luma_bits_per_pixel) handleGetLumaBitsPerPixel;
    decltype(&heif_image_handle_has_alpha_channel) handleHasAlphaChannel;
    decltype(&heif_image_handle_get_color_profile_type) handleGetColorProfileType;
};

// libheif's functions, loaded once for the whole process (any thread may ask first); null
// with the reason, naming the DLL that is missing or unusable, in `error`.
const HeifApi* LoadHeifApi(std::string* error);

#pragma once
#include <libheif/heif.h>

// Every function of libheif that pixtool calls, each as X(member, function). The loader
// finds each by its name in the DLL and the native build takes each as linked, both from
// these lists, so that no member can be given another function of the same type.

// The reader's (HeifApi).
#define PIX_HEIF_API_FUNCTIONS(X) \
    X(contextAlloc, heif_context_alloc) \
    X(contextFree, heif_context_free) \
    X(setMaximumImageSizeLimit, heif_context_set_maximum_image_size_limit) \
    X(setMaxDecodingThreads, heif_context_set_max_decoding_threads) \
    X(readFromMemoryWithoutCopy, heif_context_read_from_memory_without_copy) \
    X(getPrimaryImageHandle, heif_context_get_primary_image_handle) \
    X(handleRelease, heif_image_handle_release) \
    X(handleGetWidth, heif_image_handle_get_width) \
    X(handleGetHeight, heif_image_handle_get_height) \
    X(handleGetListOfMetadataBlockIds, heif_image_handle_get_list_of_metadata_block_IDs) \
    X(handleGetMetadataSize, heif_image_handle_get_metadata_size) \
    X(handleGetMetadata, heif_image_handle_get_metadata) \
    X(handleGetRawColorProfileSize, heif_image_handle_get_raw_color_profile_size) \
    X(handleGetRawColorProfile, heif_image_handle_get_raw_color_profile) \
    X(handleGetNclxColorProfile, heif_image_handle_get_nclx_color_profile) \
    X(nclxColorProfileFree, heif_nclx_color_profile_free) \
    X(decodingOptionsAlloc, heif_decoding_options_alloc) \
    X(decodingOptionsFree, heif_decoding_options_free) \
    X(decodeImage, heif_decode_image) \
    X(imageRelease, heif_image_release) \
    X(imageGetColorspace, heif_image_get_colorspace) \
    X(imageGetChromaFormat, heif_image_get_chroma_format) \
    X(imageGetWidth, heif_image_get_width) \
    X(imageGetHeight, heif_image_get_height) \
    X(imageGetBitsPerPixelRange, heif_image_get_bits_per_pixel_range) \
    X(imageHasChannel, heif_image_has_channel) \
    X(imageGetPlaneReadonly, heif_image_get_plane_readonly) \
    X(imageGetNclxColorProfile, heif_image_get_nclx_color_profile)
// What `pixtool info` tells without decoding.
#define PIX_HEIF_INFO_FUNCTIONS(X) \
    X(handleGetIspeWidth, heif_image_handle_get_ispe_width) \
    X(handleGetIspeHeight, heif_image_handle_get_ispe_height) \
    X(handleGetLumaBitsPerPixel, heif_image_handle_get_luma_bits_per_pixel) \
    X(handleHasAlphaChannel, heif_image_handle_has_alpha_channel) \
    X(handleGetColorProfileType, heif_image_handle_get_color_profile_type)

// The decoder plug-ins' (HeifImageFunctions).
#define PIX_HEIF_IMAGE_FUNCTIONS(X) \
    X(imageCreate, heif_image_create) \
    X(addPlane, heif_image_add_plane) \
    X(getPlane, heif_image_get_plane) \
    X(imageRelease, heif_image_release) \
    X(setNclx, heif_image_set_nclx_color_profile) \
    X(nclxAlloc, heif_nclx_color_profile_alloc) \
    X(nclxFree, heif_nclx_color_profile_free) \
    X(nclxPrimaries, heif_nclx_color_profile_set_color_primaries) \
    X(nclxTransfer, heif_nclx_color_profile_set_transfer_characteristics) \
    X(nclxMatrix, heif_nclx_color_profile_set_matrix_coefficients) \
    X(registerPlugin, heif_register_decoder_plugin)

// A member for each function of a list: a pointer of the function's own type.
#define PIX_HEIF_POINTER(member, function) decltype(&function) member;

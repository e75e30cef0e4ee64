// The native build links Debian's libheif directly: its functions are the import's.
#include "tools/photos/heif_api.h"

const HeifApi* LoadHeifApi(std::string*) {
    static const HeifApi api = {
        heif_context_alloc,
        heif_context_free,
        heif_context_set_maximum_image_size_limit,
        heif_context_set_max_decoding_threads,
        heif_context_read_from_memory_without_copy,
        heif_context_get_primary_image_handle,
        heif_image_handle_release,
        heif_image_handle_get_width,
        heif_image_handle_get_height,
        heif_image_handle_get_list_of_metadata_block_IDs,
        heif_image_handle_get_metadata_size,
        heif_image_handle_get_metadata,
        heif_image_handle_get_raw_color_profile_size,
        heif_image_handle_get_raw_color_profile,
        heif_image_handle_get_nclx_color_profile,
        heif_nclx_color_profile_free,
        heif_decoding_options_alloc,
        heif_decoding_options_free,
        heif_decode_image,
        heif_image_release,
        heif_image_get_colorspace,
        heif_image_get_chroma_format,
        heif_image_get_width,
        heif_image_get_height,
        heif_image_get_bits_per_pixel_range,
        heif_image_has_channel,
        heif_image_get_plane_readonly,
        heif_image_get_nclx_color_profile,
    };
    return &api;
}

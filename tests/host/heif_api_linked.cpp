// The native build links Debian's libheif and libde265 directly: their functions are the
// import's, with the import's own HEVC and AV1 decoders registered as on Windows.
#include <mutex>

#include "tools/photos/heif/av1_decoder.h"
#include "tools/photos/heif/heif_api.h"
#include "tools/photos/heif/hevc_decoder.h"

namespace {
void RegisterDecoders() {
    const HeifImageFunctions image = {
        heif_image_create, heif_image_add_plane, heif_image_get_plane, heif_image_release,
        heif_image_set_nclx_color_profile, heif_nclx_color_profile_alloc, heif_nclx_color_profile_free,
        heif_nclx_color_profile_set_color_primaries, heif_nclx_color_profile_set_transfer_characteristics,
        heif_nclx_color_profile_set_matrix_coefficients, heif_register_decoder_plugin,
    };
    const HevcDecoderFunctions functions = {
        de265_init, de265_new_decoder, de265_free_decoder, de265_push_NAL, de265_flush_data, de265_decode,
        de265_get_next_picture, de265_get_image_width, de265_get_image_height, de265_get_chroma_format,
        de265_get_bits_per_pixel, de265_get_image_plane, de265_get_image_full_range_flag,
        de265_get_image_colour_primaries, de265_get_image_transfer_characteristics,
        de265_get_image_matrix_coefficients,
    };
    RegisterHevcDecoder(functions, image);
    RegisterAv1Decoder(image);
}
}

const HeifApi* LoadHeifApi(std::string*) {
    static std::once_flag once;
    std::call_once(once, RegisterDecoders);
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
        heif_image_handle_get_ispe_width,
        heif_image_handle_get_ispe_height,
        heif_image_handle_get_luma_bits_per_pixel,
        heif_image_handle_has_alpha_channel,
        heif_image_handle_get_color_profile_type,
    };
    return &api;
}

// The native build links Debian's libheif and libde265 directly: their functions are the
// import's, with the import's own HEVC and AV1 decoders registered as on Windows.
#include <mutex>

#include "tools/photos/heif/av1_decoder.h"
#include "tools/photos/heif/heif_api.h"
#include "tools/photos/heif/hevc_decoder.h"

// Each member set by name from the lists the loader finds them by.
#define PIX_LINK(member, function) linked.member = function;
namespace {
void RegisterDecoders() {
    HeifImageFunctions linked;
    PIX_HEIF_IMAGE_FUNCTIONS(PIX_LINK)
    const HevcDecoderFunctions functions = {
        de265_init, de265_new_decoder, de265_free_decoder, de265_push_NAL, de265_flush_data, de265_decode,
        de265_get_next_picture, de265_get_image_width, de265_get_image_height, de265_get_chroma_format,
        de265_get_bits_per_pixel, de265_get_image_plane, de265_get_image_full_range_flag,
        de265_get_image_colour_primaries, de265_get_image_transfer_characteristics,
        de265_get_image_matrix_coefficients,
    };
    RegisterHevcDecoder(functions, linked);
    RegisterAv1Decoder(linked);
}
}

const HeifApi* LoadHeifApi(std::string*) {
    static std::once_flag once;
    std::call_once(once, RegisterDecoders);
    static const HeifApi api = [] {
        HeifApi linked;
        PIX_HEIF_API_FUNCTIONS(PIX_LINK)
        PIX_HEIF_INFO_FUNCTIONS(PIX_LINK)
        return linked;
    }();
    return &api;
}

// The native build links Debian's libheif and libavcodec directly: their functions are the
// import's, with the import's own HEVC and AV1 decoders registered as on Windows.
#include <mutex>

#include "tools/photos/heif/av1_decoder.h"
#include "tools/photos/heif/heif_api.h"
#include "tools/photos/heif/hevc_decoder.h"

// Each member set by name from the lists the loader finds them by.
#define PIX_LINK(member, function) linked.member = function;
namespace {
AvcodecFunctions LinkedAvcodec() {
    AvcodecFunctions linked;
    PIX_AVCODEC_FUNCTIONS(PIX_LINK)
    PIX_AVUTIL_FUNCTIONS(PIX_LINK)
    return linked;
}

void RegisterDecoders() {
    HeifImageFunctions linked;
    PIX_HEIF_IMAGE_FUNCTIONS(PIX_LINK)
    RegisterHevcDecoder(LinkedAvcodec(), linked);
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

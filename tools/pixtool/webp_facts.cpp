#include <webp/decode.h>

#include "tools/photos/readers/webp_container.h"
#include "tools/pixtool/photo_facts.h"

bool ReadWebpFacts(const BYTE* bytes, size_t size, PhotoFacts* facts, std::string* error) {
    WebpContainer container;
    WebPBitstreamFeatures features;
    if (!ReadWebpContainer(bytes, size, &container) || WebPGetFeatures(bytes, size, &features) != VP8_STATUS_OK) {
        *error = "not a readable WebP picture: damaged header";
        return false;
    }
    facts->width = features.width;
    facts->height = features.height;
    // WebP colour channels have 8 bits, so no header is asked.
    facts->bits = 8;
    facts->alpha = features.has_alpha != 0;
    // Animation is tested first because libwebp gives animated files no single coding; 2 is its
    // code for lossless.
    facts->kind = features.has_animation ? "animated" : features.format == 2 ? "lossless" : "lossy";
    facts->colours = container.icc ? "ICC profile" : "no colour profile";
    return true;
}

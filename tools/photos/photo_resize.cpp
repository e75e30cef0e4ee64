/*
 * Scales an RGB picture to an exact size with stb_image_resize, whose implementation is compiled
 * into this file with static linkage.
 */
#include "tools/photos/photo_resize.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

RgbPicture ResizePicture(RgbPicture picture, PictureSize target) {
    if (picture.width == target.width && picture.height == target.height) return picture;
    RgbPicture resized;
    resized.width = target.width;
    resized.height = target.height;
    // The cast comes first so that the product is computed in `size_t` rather than overflowing an
    // int.
    resized.rgb.resize(static_cast<size_t>(target.width) * target.height * 3);
    // Rows are packed at width * 3 bytes. The linear setting filters the sample values as they
    // are, with no sRGB conversion.
    stbir_resize_uint8_generic(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                               resized.rgb.data(), target.width, target.height, target.width * 3, 3,
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

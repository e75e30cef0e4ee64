#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "tools/photos/pixels/decoded_photo.h"

// Decodes a WebP picture (lossy or lossless) with libwebp, scaled while decoding to about
// twice the pixels the resize to the request's box needs, transparent parts laid over the
// request's background; of an animation, the first frame on its canvas. The orientation comes from its EXIF chunk and the colour profile
// from its ICCP chunk. False with a reason in `error`.
bool ReadWebpPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                   PhotoSink* sink, std::string* error);

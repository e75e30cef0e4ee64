#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "tools/photos/pixels/decoded_photo.h"

// Decodes a JPEG stream with libjpeg's scaled decoding: no more pixels than the resize
// to the request's box needs, delivered to `sink` row by row. Reads the orientation from
// the EXIF segment and the colour profile from the APP2 segments. False with a reason in
// `error` when it cannot be read (rows may have been delivered by then).
bool ReadJpegPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                   PhotoSink* sink, std::string* error);

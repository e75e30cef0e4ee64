#pragma once
#include <string>

#include "tools/photos/pixels/decoded_photo.h"
#include "tools/photos/readers/photo_format.h"

// Reads a GIF or BMP file with the saver's own readers, which weigh its header against the
// picture budget before they decode, and delivers its rows to `sink`, laying a GIF's
// transparent colour over the request's background.
bool ReadLibraryPhoto(const std::string& path, PhotoFormat format, const DecodeRequest& request, DecodedPhoto* photo,
                      PhotoSink* sink, std::string* error);

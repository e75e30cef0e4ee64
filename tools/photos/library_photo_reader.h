#pragma once
#include <string>

#include "tools/photos/decoded_photo.h"
#include "tools/photos/photo_format.h"

// Reads a GIF or BMP file of `fileBytes` bytes with the saver's own readers and delivers
// its rows to `sink`, laying a GIF's transparent colour over the request's background. A large picture whose size its few
// bytes cannot hold (LZW and run-length data expand a few thousand times at most) is refused.
bool ReadLibraryPhoto(const std::string& path, size_t fileBytes, PhotoFormat format, const DecodeRequest& request,
                      DecodedPhoto* photo, PhotoSink* sink, std::string* error);

#pragma once
#include <string>

#include "tools/photos/decoded_photo.h"
#include "tools/photos/photo_format.h"

// Reads a GIF or BMP file with the saver's own readers, laying a GIF's transparent colour
// over the request's background.
bool ReadLibraryPhoto(const std::string& path, PhotoFormat format, const DecodeRequest& request,
                      DecodedPhoto* photo, std::string* error);

#pragma once
#include <string>
#include <vector>

#include "tools/photos/pixels/decoded_photo.h"

// Decodes a source file of any format pixtool reads, told by its content, with the reader
// of that format, and delivers its facts and rows to `sink` (GIF and BMP files are read
// again from `path` by the saver's readers). HEIF and AVIF files load libheif's DLLs first.
// False with the reason in `error`.
bool DecodePhoto(const std::string& path, const std::vector<BYTE>& bytes, const DecodeRequest& request,
                 DecodedPhoto* photo, PhotoSink* sink, std::string* error);

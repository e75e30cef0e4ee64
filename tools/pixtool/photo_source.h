#pragma once
#include <string>
#include <vector>

#include "saver/imagelib/image_impl.h"

// Reads a file that the photo import's readers read (a HEIF, AVIF or WebP picture) exactly
// as the import reads it: upright, in sRGB, transparent parts over the saver's background
// colour, but whole, never shrunk. The result is a 24-bit `picture` for the library's
// writers; damaged parts passed over are told in `notices`. False with the import's reason
// in `error`.
bool ReadPhotoSource(const std::string& path, CImageImpl* picture, std::vector<std::string>* notices,
                     std::string* error);

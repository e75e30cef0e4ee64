#pragma once
#include <windows.h>

#include <vector>

#include "saver/imagelib/jpeg_encoder.h"
#include "tools/photos/pixels/rgb_picture.h"

// Makes `jpeg` (its buffer kept when large enough) a baseline JPEG stream of the picture at
// `quality` (1 to 100) with optimised Huffman tables, carrying `segments`. False, with
// `jpeg` empty, when the library fails or a segment is too long.
bool EncodeJpeg(const RgbPicture& picture, int quality, const std::vector<JpegSegment>& segments,
                std::vector<BYTE>* jpeg);

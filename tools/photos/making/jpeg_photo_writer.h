#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tools/photos/pixels/rgb_picture.h"

// A segment written after the stream's JFIF header: its marker (JPEG_COM, JPEG_APP0 + n)
// and payload, at most 65533 bytes.
struct JpegSegment {
    int marker;
    std::string payload;
};

// Makes `jpeg` (its buffer kept when large enough) a baseline JPEG stream of the picture at
// `quality` (1 to 100) with optimised Huffman tables, carrying `segments`. False, with
// `jpeg` empty, when the library fails or a segment is too long.
bool EncodeJpeg(const RgbPicture& picture, int quality, const std::vector<JpegSegment>& segments,
                std::vector<BYTE>* jpeg);

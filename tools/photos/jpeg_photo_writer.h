#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tools/photos/rgb_picture.h"

// A baseline JPEG stream of the picture at `quality` (1 to 100) with optimised Huffman
// tables, carrying `comment` as a comment segment. False when the library fails.
bool EncodeJpeg(const RgbPicture& picture, int quality, const std::string& comment, std::vector<BYTE>* jpeg);

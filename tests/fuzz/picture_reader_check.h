#pragma once
#include <cstddef>
#include <cstdint>

// Reads one fuzz input as a picture file of `format` (named with `extension`), uses the
// picture the way the program and its tools do (sizes, every pixel row, palette, pixel
// queries, writing it in every format and reading that back), and ends the process when
// anything is left behind: a block, a palette or an open file.
void CheckPictureReader(const uint8_t* data, size_t size, int format, const char* extension);

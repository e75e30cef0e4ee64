#pragma once
#include <windows.h>

#include <cstddef>

// The picture size an HEVC sequence parameter set (a NAL unit of type 33, with its 2-byte
// header) states, which is what libde265 allocates for before it decodes a picture. False
// when the unit is no SPS or is cut short; every read is bounded by `size`.
bool HevcSpsPictureSize(const BYTE* nal, size_t size, unsigned* width, unsigned* height);

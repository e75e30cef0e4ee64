#pragma once
#include <windows.h>

#include <cstddef>

// The picture sizes an HEVC sequence parameter set (a NAL unit of type 33, with its 2-byte
// header) states.
struct HevcPictureSizes {
    unsigned width = 0, height = 0;            // coded: what libde265 allocates for
    unsigned shownWidth = 0, shownHeight = 0;  // within the conformance window: the picture given
};

// False when the unit is no SPS, is cut short or its conformance window leaves no
// picture; every read is bounded by `size`.
bool HevcSpsPictureSizes(const BYTE* nal, size_t size, HevcPictureSizes* sizes);

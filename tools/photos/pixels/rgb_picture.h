#pragma once
#include <windows.h>

#include <vector>

// A picture as packed red, green, blue bytes, top row first, rows without padding.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<BYTE> rgb;

    BYTE* Row(int y) { return rgb.data() + static_cast<size_t>(y) * width * 3; }
    const BYTE* Row(int y) const { return rgb.data() + static_cast<size_t>(y) * width * 3; }
};

#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "saver/slideshow/picture_geometry.h"

// Pixels as a reader delivers them: in stored orientation, perhaps already scaled down
// while decoding, with the colour profile and orientation the file declares.
struct DecodedPhoto {
    int width = 0;
    int height = 0;
    int channels = 3;             // 3: red, green, blue; 4: CMYK (JPEG only)
    bool invertedCmyk = false;    // CMYK stored inverted, as Adobe's JPEG writers do
    std::vector<BYTE> pixels;     // top row first, no padding
    int orientation = 1;          // EXIF orientation, 1 to 8
    std::vector<BYTE> iccProfile; // empty when the file carries none
    std::vector<std::string> notices;  // damaged parts passed over
};

// Notice for a colour profile that could not be used.
constexpr char kDamagedProfileNotice[] = "damaged colour profile ignored; colours left as stored";

// How a reader is asked to decode: the upright picture's target size (readers that can
// decode at a smaller scale use it) and the colour transparent pixels are laid over.
struct DecodeRequest {
    PictureSize box;
    COLORREF background;
};

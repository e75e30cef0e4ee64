#pragma once
#include <windows.h>

#include <vector>

#include "tools/photos/decoded_photo.h"
#include "tools/photos/rgb_picture.h"

// CMYK pixels as red, green, blue: through the photo's CMYK colour profile when it has one
// (which is then used up), otherwise by the plain formula. Red, green, blue pixels are
// moved over unchanged.
RgbPicture ToRgb(DecodedPhoto* photo);

// Converts the pixels from the colour space of an RGB `profile` to sRGB in place. A profile
// that cannot be read, or is not an RGB profile, leaves the pixels unchanged and gives false.
bool ConvertToSrgb(const std::vector<BYTE>& profile, RgbPicture* picture);

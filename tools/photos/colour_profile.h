#pragma once
#include <windows.h>

#include <vector>

#include "tools/photos/decoded_photo.h"
#include "tools/photos/rgb_picture.h"

// CMYK pixels as red, green, blue: through the photo's CMYK colour profile when it has one
// (which is then used up), otherwise by the plain formula. Red, green, blue pixels are
// moved over unchanged.
RgbPicture ToRgb(DecodedPhoto* photo);

enum class ProfileResult { None, Converted, OtherColourSpace, Unreadable };

// Converts the pixels from the colour space of an RGB `profile` to sRGB in place. An empty
// profile, one that cannot be read, or one of another colour space (a grey profile) leaves
// the pixels unchanged.
ProfileResult ConvertToSrgb(const std::vector<BYTE>& profile, RgbPicture* picture);

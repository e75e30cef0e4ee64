#pragma once
#include "tools/photos/rgb_picture.h"

// The upright picture for pixels stored with an EXIF orientation (1 to 8; any other value
// counts as 1, which returns the picture unchanged).
RgbPicture TurnUpright(const RgbPicture& stored, int orientation);

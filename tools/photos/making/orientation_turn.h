#pragma once
#include "tools/photos/pixels/rgb_picture.h"

// Makes `upright` (its buffer kept when large enough) the upright picture for pixels stored
// with an EXIF orientation (1 to 8; any other value counts as 1: a plain copy).
void TurnUpright(const RgbPicture& stored, int orientation, RgbPicture* upright);

#pragma once
#include <windows.h>

#include "saver/imagelib/image_impl.h"

// Colours of memory row y (0 = bottom) as red, green, blue triplets, whatever the
// picture's depth and palette; `rgb` holds 3 × imageWidth bytes.
void PictureRowToRgb(const CImageImpl& image, int y, BYTE* rgb);

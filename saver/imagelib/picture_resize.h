#pragma once
#include <windows.h>

#include "saver/core/picture_geometry.h"
#include "saver/imagelib/image_impl.h"

// Replaces a 24-bit picture by itself at `size`, shrunk or enlarged with the photographs'
// filter (RowResizer) rather than by dropping or doubling pixels. FALSE, with the picture
// unchanged, for another depth, an empty size or without memory.
BOOL ResizeTrueColourPicture(CImageImpl& picture, PictureSize size);

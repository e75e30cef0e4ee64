#pragma once
#include "saver/slideshow/picture_geometry.h"
#include "tools/photos/rgb_picture.h"

// The picture at `target` size through a Mitchell filter (sharp, without the ringing of
// sharper filters). The same picture when it already has that size.
RgbPicture ResizePicture(RgbPicture picture, PictureSize target);

#pragma once
#include <string>

#include "saver/core/picture_geometry.h"

// The size a picture is made at: inside `box`, aspect kept, never enlarged; the size the
// saver draws it at, so that it is then drawn 1:1.
PictureSize FitInside(PictureSize picture, PictureSize box);

// The sides of a picture stored with EXIF `orientation` once it is upright: orientations 5
// to 8 store it turned by a quarter, so its width is the upright height (and back again).
PictureSize UprightSize(PictureSize stored, int orientation);

// The size, in stored orientation, that a picture stored with `orientation` is made at so
// that upright it fits inside `box` (FitInside of its upright size).
PictureSize FitUprightInside(PictureSize stored, int orientation, PictureSize box);

// libjpeg decodes at `eighths`/8 of the stored size. The smallest such scale that still
// leaves about twice the target's pixels in each direction for the resize filter; 8 (no
// scaling) when the target is as large as the picture.
int DecodeScaleEighths(PictureSize stored, PictureSize target);

// "WIDTHxHEIGHT" (or "WIDTHXHEIGHT") with both sides 1 to 65535; false otherwise.
bool ParseBox(const std::string& text, PictureSize* box);

#pragma once
#include <windows.h>

#include <cstddef>

// How the primary picture of a HEIF or AVIF file is set upright: its crop (`clap`), then its
// turn and mirror (`irot`, `imir`, in the order the file lists them) as the EXIF orientation
// that does the same. The import applies them itself: the turn on the shrunk picture rather
// than on the full-sized one, and at any bit depth.
struct HeifTransforms {
    bool cropped = false;
    // The crop as the file states it: width, height and the centre's offset from the
    // picture's centre, each a fraction.
    long long clap[8] = {};
    int orientation = 1;  // 1 to 8, as EXIF numbers them
};

// Reads them from the file's `meta` box; every box is checked against the bytes. False when
// the file's boxes cannot be read (the picture then cannot be decoded either).
bool ReadHeifTransforms(const BYTE* bytes, size_t size, HeifTransforms* transforms);

// The crop of a picture of `width` × `height` stored pixels: its first column and row and
// its size, always inside the picture; the whole picture when there is no valid crop.
struct CropRect {
    int left, top, width, height;
};
CropRect HeifCrop(const HeifTransforms& transforms, int width, int height);

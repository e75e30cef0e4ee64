#pragma once
#include <windows.h>

#include <cstddef>

// What the RIFF container of a WebP file holds besides the picture: where its colour
// profile (`ICCP`) and EXIF data (`EXIF`) lie, and whether it is an animation. Only the
// chunks inside both the file and the size the RIFF header declares are looked at.
struct WebpContainer {
    const BYTE* icc = nullptr;
    size_t iccSize = 0;
    const BYTE* exif = nullptr;
    size_t exifSize = 0;
    bool animated = false;
};

// False when the bytes are no RIFF WEBP file.
bool ReadWebpContainer(const BYTE* bytes, size_t size, WebpContainer* container);

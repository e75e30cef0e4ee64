#pragma once
#include <windows.h>

#include <cstddef>

// What the RIFF container of a WebP file holds besides the picture: where its colour
// profile (`ICCP`) and EXIF data (`EXIF`) lie, its canvas size (`VP8X`) and, for an
// animation, where its first frame lies on the canvas. Only the chunks inside both the file
// and the size the RIFF header declares are looked at.
struct WebpContainer {
    const BYTE* icc = nullptr;
    size_t iccSize = 0;
    const BYTE* exif = nullptr;
    size_t exifSize = 0;
    int canvasWidth = 0;  // 0: no VP8X chunk
    int canvasHeight = 0;
    bool animated = false;
    // The first frame's own chunks (alpha, then VP8 or VP8L), which libwebp decodes as they
    // are, and its place on the canvas; null when there is no frame.
    const BYTE* firstFrame = nullptr;
    size_t firstFrameSize = 0;
    int frameX = 0;
    int frameY = 0;
};

// False when the bytes are no RIFF WEBP file.
bool ReadWebpContainer(const BYTE* bytes, size_t size, WebpContainer* container);

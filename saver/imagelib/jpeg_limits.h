#pragma once

// What a JPEG stream may make libjpeg spend, for the saver's reader and the photo import's
// alike; every limit is checked before anything that large is allocated.

// Progressive scans before a decode stops: a crafted small file could otherwise keep one
// decoding for minutes.
constexpr int kMaxJpegScans = 500;

// The saver's reader quantises in two passes, which keeps the whole decoded picture
// (3 bytes a pixel) in the library's memory.
constexpr unsigned long long kMaxJpegPixels = 64ull << 20;
constexpr long kMaxJpegWorkMemory = 320l << 20;

// The import's reader decodes row by row; a progressive photo still keeps all its
// coefficients in the library's memory.
constexpr long kMaxPhotoJpegWorkMemory = 256l << 20;

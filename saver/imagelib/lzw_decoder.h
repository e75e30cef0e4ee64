#pragma once
#include <windows.h>

#include "saver/imagelib/gif_byte_source.h"

// Receives the decoded pixels a line at a time; a negative result stops the decoder.
class GifLineSink {
public:
    virtual ~GifLineSink() = default;
    virtual int OutLine(const BYTE* pixels, int length) = 0;
};

enum {
    LZW_BAD_CODE_SIZE = -20,
    LZW_NO_MEMORY = -10,
};

// Decodes the image data of one GIF image (the minimum code size byte, then sub-blocks)
// into lines of `lineWidth` pixels. Returns 0 at the end code or the end of the data,
// LZW_BAD_CODE_SIZE for a minimum code size outside 2..9, LZW_NO_MEMORY, or the sink's
// negative result. Every loop is bounded by the input or by the 4096-entry table.
int DecodeGifLzw(GifByteSource& source, int lineWidth, GifLineSink& sink);

#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A segment written after the stream's JFIF header: its marker (JPEG_COM, JPEG_APP0 + n)
// and payload, at most 65533 bytes.
struct JpegSegment {
    int marker;
    std::string payload;
};

// The rows a JPEG stream is made of, top row first: red, green, blue, width × 3 bytes.
class JpegRows {
public:
    virtual ~JpegRows() = default;
    // Row `y`, either written into `scratch` (width × 3 bytes) or kept elsewhere until the
    // next call.
    virtual const BYTE* Row(int y, BYTE* scratch) const = 0;
};

struct JpegEncoding {
    int width = 0;
    int height = 0;
    int quality = 75;              // 1 to 100
    bool optimizeCoding = false;   // Huffman tables made for the picture: smaller, slower
    std::vector<JpegSegment> segments;
};

// Makes `jpeg` (its buffer kept when large enough) a baseline JPEG stream of `rows`. False,
// with `jpeg` empty, when the library fails (out of memory) or a segment is too long.
bool EncodeJpegStream(const JpegEncoding& encoding, const JpegRows& rows, std::vector<BYTE>* jpeg);

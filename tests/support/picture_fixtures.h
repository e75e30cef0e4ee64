#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<BYTE>;

// Little-endian byte builder for handmade files.
class ByteWriter {
public:
    ByteWriter& u8(int value) { m_bytes.push_back(static_cast<BYTE>(value)); return *this; }
    ByteWriter& u16(int value) { return u8(value & 0xFF).u8((value >> 8) & 0xFF); }
    ByteWriter& u32(unsigned value) { return u16(static_cast<int>(value & 0xFFFF)).u16(static_cast<int>(value >> 16)); }
    ByteWriter& text(const char* text) { while (*text) u8(*text++); return *this; }
    ByteWriter& bytes(const Bytes& more) { m_bytes.insert(m_bytes.end(), more.begin(), more.end()); return *this; }
    ByteWriter& fill(size_t count, int value) { m_bytes.insert(m_bytes.end(), count, static_cast<BYTE>(value)); return *this; }
    const Bytes& get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

void WriteFileBytes(const std::string& path, const Bytes& bytes);
Bytes ReadFileBytes(const std::string& path);

// GIF image data from codes given as (code, width in bits): the minimum code size byte,
// the codes packed least significant bit first into sub-blocks, and the terminator.
Bytes GifCodeStream(int minCodeSize, const std::vector<std::pair<int, int>>& codes);

// GIF image data for `pixels`: the minimum code size byte, sub-blocks and the terminator.
// Every pixel is one literal code and a clear code comes before the table would grow, so
// the stream is valid for any decoder while staying easy to reason about.
Bytes EncodeGifImageData(const Bytes& pixels, int minCodeSize);

// Writes a baseline JPEG with libjpeg: `components` 1 (grey), 3 (RGB) or 4 (CMYK), samples top row first.
void WriteTestJpeg(const std::string& path, int width, int height, int components, const Bytes& samples,
                   int quality = 90, bool progressive = false);
// A colourful test picture as RGB samples, top row first.
Bytes TestPhotoSamples(int width, int height);

// A fresh scratch folder for one test, as a Windows path.
std::string TestFolder(const std::string& name);

#include "tools/photos/heif/hevc_sps.h"

#include "tools/photos/heif/byte_cursor.h"
#include "tools/photos/heif/stream_bits.h"

namespace {
constexpr int kSpsType = 33;
constexpr int kGeneralProfileBits = 88;  // profile space, tier, profile, flags, constraints
constexpr int kLevelBits = 8;

// The bytes of a NAL unit's payload, leaving out the emulation prevention bytes (the 3 of
// each 0, 0, 3).
class NalBytes {
public:
    NalBytes(const BYTE* data, size_t size) : m_bytes(data, size) {}
    bool Next(BYTE* byte) {
        if (!m_bytes.Next(byte)) return false;
        if (m_zeros >= 2 && *byte == 3) {
            m_zeros = 0;
            if (!m_bytes.Next(byte)) return false;
        }
        m_zeros = *byte == 0 ? m_zeros + 1 : 0;
        return true;
    }

private:
    ByteCursor m_bytes;
    int m_zeros = 0;
};

using NalBits = StreamBits<NalBytes>;

// An unsigned Exp-Golomb number; false past 32 bits.
bool Golomb(NalBits* bits, unsigned* value) {
    int zeros = 0;
    unsigned rest = 0;
    if (!bits->LeadingZeros(31, &zeros) || !bits->Bits(zeros, &rest)) return false;
    *value = ((1u << zeros) - 1) + rest;
    return true;
}
}

bool HevcSpsPictureSizes(const BYTE* nal, size_t size, HevcPictureSizes* sizes) {
    if (size < 2 || ((nal[0] >> 1) & 0x3F) != kSpsType) return false;
    NalBits bits(NalBytes(nal + 2, size - 2));
    unsigned maxSubLayersMinus1 = 0, present = 0, ignored = 0, chroma = 0;
    if (!bits.Skip(4) || !bits.Bits(3, &maxSubLayersMinus1) || !bits.Skip(1) ||
        !bits.Skip(kGeneralProfileBits + kLevelBits))
        return false;
    bool profilePresent[8] = {}, levelPresent[8] = {};
    for (unsigned i = 0; i < maxSubLayersMinus1; ++i) {
        if (!bits.Bits(1, &present)) return false;
        profilePresent[i] = present != 0;
        if (!bits.Bits(1, &present)) return false;
        levelPresent[i] = present != 0;
    }
    if (maxSubLayersMinus1 > 0 && !bits.Skip(2 * (8 - static_cast<int>(maxSubLayersMinus1)))) return false;
    for (unsigned i = 0; i < maxSubLayersMinus1; ++i) {
        if (profilePresent[i] && !bits.Skip(kGeneralProfileBits)) return false;
        if (levelPresent[i] && !bits.Skip(kLevelBits)) return false;
    }
    if (!Golomb(&bits, &ignored) || !Golomb(&bits, &chroma)) return false;  // SPS id, chroma format
    unsigned separatePlanes = 0, window = 0;
    if (chroma == 3 && !bits.Bits(1, &separatePlanes)) return false;
    if (!Golomb(&bits, &sizes->width) || !Golomb(&bits, &sizes->height) || !bits.Bits(1, &window)) return false;
    sizes->shownWidth = sizes->width;
    sizes->shownHeight = sizes->height;
    if (!window) return true;
    // The window's offsets count chroma samples.
    const unsigned unitX = (chroma == 1 || chroma == 2) && !separatePlanes ? 2 : 1;
    const unsigned unitY = chroma == 1 && !separatePlanes ? 2 : 1;
    unsigned offsets[4] = {};  // left, right, top, bottom
    for (unsigned& offset : offsets)
        if (!Golomb(&bits, &offset)) return false;
    const unsigned long long cutX = (static_cast<unsigned long long>(offsets[0]) + offsets[1]) * unitX,
                             cutY = (static_cast<unsigned long long>(offsets[2]) + offsets[3]) * unitY;
    if (cutX >= sizes->width || cutY >= sizes->height) return false;
    sizes->shownWidth = sizes->width - static_cast<unsigned>(cutX);
    sizes->shownHeight = sizes->height - static_cast<unsigned>(cutY);
    return true;
}

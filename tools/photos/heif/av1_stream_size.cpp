#include "tools/photos/heif/av1_stream_size.h"

#include "tools/photos/heif/stream_bits.h"

namespace {
constexpr unsigned kSequenceHeaderType = 1;
constexpr int kMaxLeb128Bytes = 8;

// The bytes of an OBU's payload.
class ObuBytes {
public:
    ObuBytes(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    bool Next(BYTE* byte) {
        if (m_at >= m_size) return false;
        *byte = m_data[m_at++];
        return true;
    }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_at = 0;
};

using ObuBits = StreamBits<ObuBytes>;

// A variable-length number (uvlc): its value is not needed, only its length. 32 zeros or
// more stand for the largest value, with no bits after them.
bool SkipUvlc(ObuBits* bits) {
    int zeros = 0;
    if (!bits->LeadingZeros(1 << 30, &zeros)) return false;
    return zeros >= 32 || bits->Skip(zeros);
}

// The operating points of a full sequence header, up to the frame size fields.
bool SkipOperatingPoints(ObuBits* bits) {
    unsigned timingInfo = 0, decoderModelInfo = 0, bufferDelayBits = 0;
    if (!bits->Bits(1, &timingInfo)) return false;
    if (timingInfo) {
        unsigned equalPictureInterval = 0;
        if (!bits->Skip(64) || !bits->Bits(1, &equalPictureInterval) ||
            (equalPictureInterval && !SkipUvlc(bits)) || !bits->Bits(1, &decoderModelInfo))
            return false;
        if (decoderModelInfo) {
            if (!bits->Bits(5, &bufferDelayBits) || !bits->Skip(32 + 5 + 5)) return false;
            ++bufferDelayBits;
        }
    }
    unsigned initialDisplayDelay = 0, operatingPoints = 0;
    if (!bits->Bits(1, &initialDisplayDelay) || !bits->Bits(5, &operatingPoints)) return false;
    for (unsigned i = 0; i <= operatingPoints; ++i) {
        unsigned level = 0, present = 0;
        if (!bits->Skip(12) || !bits->Bits(5, &level) || (level > 7 && !bits->Skip(1))) return false;
        if (decoderModelInfo) {
            if (!bits->Bits(1, &present) || (present && !bits->Skip(2 * static_cast<int>(bufferDelayBits) + 1)))
                return false;
        }
        if (initialDisplayDelay) {
            if (!bits->Bits(1, &present) || (present && !bits->Skip(4))) return false;
        }
    }
    return true;
}

bool SequenceHeaderSize(const BYTE* payload, size_t size, unsigned* width, unsigned* height) {
    ObuBits bits(ObuBytes(payload, size));
    unsigned reduced = 0, widthBits = 0, heightBits = 0;
    if (!bits.Skip(4) || !bits.Bits(1, &reduced)) return false;  // profile, still picture
    if (reduced ? !bits.Skip(5) : !SkipOperatingPoints(&bits)) return false;
    if (!bits.Bits(4, &widthBits) || !bits.Bits(4, &heightBits) ||
        !bits.Bits(static_cast<int>(widthBits) + 1, width) || !bits.Bits(static_cast<int>(heightBits) + 1, height))
        return false;
    // The fields hold the size less one, up to 16 bits.
    ++*width;
    ++*height;
    return true;
}

bool ReadLeb128(const BYTE* bytes, size_t size, size_t* at, size_t* value) {
    unsigned long long result = 0;
    for (int i = 0; i < kMaxLeb128Bytes; ++i) {
        if (*at >= size) return false;
        const BYTE byte = bytes[(*at)++];
        result |= static_cast<unsigned long long>(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) {
            if (result > size) return false;
            *value = static_cast<size_t>(result);
            return true;
        }
    }
    return false;
}
}

bool Av1StreamPictureSize(const BYTE* obus, size_t size, unsigned* width, unsigned* height) {
    *width = *height = 0;
    for (size_t at = 0; at < size;) {
        const BYTE header = obus[at++];
        const unsigned type = (header >> 3) & 0xF;
        const bool hasExtension = header & 4, hasSize = header & 2;
        if (hasExtension && at++ >= size) return false;
        size_t length = size - at;
        if (hasSize && !ReadLeb128(obus, size, &at, &length)) return false;
        if (length > size - at) return false;
        if (type == kSequenceHeaderType) {
            unsigned w = 0, h = 0;
            if (!SequenceHeaderSize(obus + at, length, &w, &h)) return false;
            if (w > *width) *width = w;
            if (h > *height) *height = h;
        }
        at += length;
    }
    return true;
}

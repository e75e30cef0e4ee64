#include "tools/photos/heif/av1_stream_size.h"

#include "tools/photos/heif/byte_cursor.h"
#include "tools/photos/heif/stream_bits.h"

namespace {
constexpr unsigned kSequenceHeaderType = 1;
constexpr int kMaxLeb128Bytes = 8;

// The bits of an OBU's payload.
using ObuBits = StreamBits<ByteCursor>;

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
    ObuBits bits(ByteCursor(payload, size));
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

// A leb128 number, at most the bytes left after it.
bool ReadLeb128(ByteCursor* bytes, size_t* value) {
    unsigned long long result = 0;
    for (int i = 0; i < kMaxLeb128Bytes; ++i) {
        BYTE byte = 0;
        if (!bytes->Next(&byte)) return false;
        result |= static_cast<unsigned long long>(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) {
            if (result > bytes->Left()) return false;
            *value = static_cast<size_t>(result);
            return true;
        }
    }
    return false;
}
}

bool Av1StreamPictureSize(const BYTE* obus, size_t size, unsigned* width, unsigned* height) {
    *width = *height = 0;
    ByteCursor stream(obus, size);
    BYTE header = 0;
    while (stream.Next(&header)) {
        const unsigned type = (header >> 3) & 0xF;
        const bool hasExtension = header & 4, hasSize = header & 2;
        if (hasExtension && !stream.Skip(1)) return false;
        size_t length = stream.Left();
        if (hasSize && !ReadLeb128(&stream, &length)) return false;
        if (type == kSequenceHeaderType) {
            unsigned w = 0, h = 0;
            if (!SequenceHeaderSize(stream.Here(), length, &w, &h)) return false;
            if (w > *width) *width = w;
            if (h > *height) *height = h;
        }
        stream.Skip(length);
    }
    return true;
}

#include "tools/photos/webp_container.h"

#include <cstring>

namespace {
constexpr size_t kRiffHeaderBytes = 12;  // "RIFF", size, "WEBP"
constexpr size_t kChunkHeaderBytes = 8;  // four-character code, size

size_t Le32(const BYTE* p) {
    return static_cast<size_t>(p[0]) | static_cast<size_t>(p[1]) << 8 | static_cast<size_t>(p[2]) << 16 |
           static_cast<size_t>(p[3]) << 24;
}

bool Is(const BYTE* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }
}

bool ReadWebpContainer(const BYTE* bytes, size_t size, WebpContainer* container) {
    if (size < kRiffHeaderBytes || !Is(bytes, "RIFF") || !Is(bytes + 8, "WEBP")) return false;
    // The RIFF size counts from "WEBP" on (it may claim less than the header itself); a
    // file cut short holds less.
    const size_t declaredEnd = Le32(bytes + 4) + 8;
    const size_t end = declaredEnd < size ? declaredEnd : size;
    for (size_t at = kRiffHeaderBytes; at <= end && end - at >= kChunkHeaderBytes;) {
        const BYTE* chunk = bytes + at;
        const size_t payload = Le32(chunk + 4);
        if (payload > end - at - kChunkHeaderBytes) break;
        const BYTE* data = chunk + kChunkHeaderBytes;
        if (Is(chunk, "ICCP") && !container->icc) {
            container->icc = data;
            container->iccSize = payload;
        } else if (Is(chunk, "EXIF") && !container->exif) {
            container->exif = data;
            container->exifSize = payload;
        } else if (Is(chunk, "ANIM") || Is(chunk, "ANMF")) {
            container->animated = true;
        }
        // Chunks are padded to an even size.
        const size_t step = kChunkHeaderBytes + payload + (payload & 1);
        if (step > end - at) break;
        at += step;
    }
    return true;
}

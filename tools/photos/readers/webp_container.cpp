#include "tools/photos/readers/webp_container.h"

#include <cstring>

namespace {
constexpr size_t kRiffHeaderBytes = 12;  // "RIFF", size, "WEBP"
constexpr size_t kChunkHeaderBytes = 8;  // four-character code, size

size_t Le32(const BYTE* p) {
    return static_cast<size_t>(p[0]) | static_cast<size_t>(p[1]) << 8 | static_cast<size_t>(p[2]) << 16 |
           static_cast<size_t>(p[3]) << 24;
}

int Le24(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16; }

bool Is(const BYTE* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }

constexpr size_t kCanvasBytes = 10;      // VP8X: flags, reserved, width - 1, height - 1
constexpr size_t kFrameHeaderBytes = 16;  // ANMF: x / 2, y / 2, width - 1, height - 1, duration, flags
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
        } else if (Is(chunk, "VP8X") && payload >= kCanvasBytes) {
            container->canvasWidth = Le24(data + 4) + 1;
            container->canvasHeight = Le24(data + 7) + 1;
        } else if (Is(chunk, "ANIM")) {
            container->animated = true;
        } else if (Is(chunk, "ANMF")) {
            container->animated = true;
            if (!container->firstFrame && payload > kFrameHeaderBytes) {
                container->frameX = Le24(data) * 2;
                container->frameY = Le24(data + 3) * 2;
                container->firstFrame = data + kFrameHeaderBytes;
                container->firstFrameSize = payload - kFrameHeaderBytes;
            }
        }
        // Chunks are padded to an even size.
        const size_t step = kChunkHeaderBytes + payload + (payload & 1);
        if (step > end - at) break;
        at += step;
    }
    return true;
}

#include "tools/photos/metadata/icc_segments.h"

#include <cstring>

namespace {
constexpr char kIccSignature[] = "ICC_PROFILE";  // followed by its terminating zero
constexpr size_t kIccSignatureBytes = 12;
// Signature, then the chunk's sequence number (from 1) and the number of chunks.
constexpr size_t kIccChunkHead = kIccSignatureBytes + 2;

bool IsIccChunk(const SegmentBytes& segment) {
    return segment.size > kIccChunkHead && std::memcmp(segment.data, kIccSignature, kIccSignatureBytes) == 0;
}
}

bool AssembleIccProfile(const std::vector<SegmentBytes>& segments, std::vector<BYTE>* profile) {
    profile->clear();
    int chunkCount = 0;
    std::vector<const SegmentBytes*> bySequence;
    size_t total = 0;
    for (const SegmentBytes& segment : segments) {
        if (!IsIccChunk(segment)) continue;
        const int sequence = segment.data[kIccSignatureBytes];
        const int count = segment.data[kIccSignatureBytes + 1];
        if (count == 0 || (chunkCount != 0 && count != chunkCount)) return false;
        if (chunkCount == 0) {
            chunkCount = count;
            bySequence.assign(static_cast<size_t>(count), nullptr);
        }
        if (sequence < 1 || sequence > chunkCount || bySequence[static_cast<size_t>(sequence - 1)]) return false;
        bySequence[static_cast<size_t>(sequence - 1)] = &segment;
        total += segment.size - kIccChunkHead;
        if (total > kMaxIccProfileBytes) return false;
    }
    if (chunkCount == 0) return true;
    for (const SegmentBytes* chunk : bySequence)
        if (!chunk) return false;
    profile->reserve(total);
    for (const SegmentBytes* chunk : bySequence)
        profile->insert(profile->end(), chunk->data + kIccChunkHead, chunk->data + chunk->size);
    return true;
}

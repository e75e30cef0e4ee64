#include "tools/photos/metadata/exif_block.h"

#include "tools/photos/metadata/exif_orientation.h"

namespace {
constexpr BYTE kExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr size_t kHeifOffsetBytes = 4;

bool StartsTiff(const BYTE* data, size_t size) {
    return size >= 4 && ((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
                         (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42));
}
}

std::vector<BYTE> ExifSegmentOfTiff(const BYTE* data, size_t size) {
    if (IsExifSegment(data, size)) return std::vector<BYTE>(data, data + size);
    if (!StartsTiff(data, size)) return {};
    std::vector<BYTE> segment(kExifSignature, kExifSignature + sizeof(kExifSignature));
    segment.insert(segment.end(), data, data + size);
    return segment;
}

std::vector<BYTE> ExifSegmentOfHeifItem(const BYTE* data, size_t size) {
    if (size < kHeifOffsetBytes) return {};
    const size_t offset = static_cast<size_t>(data[0]) << 24 | static_cast<size_t>(data[1]) << 16 |
                          static_cast<size_t>(data[2]) << 8 | data[3];
    if (offset > size - kHeifOffsetBytes) return {};
    return ExifSegmentOfTiff(data + kHeifOffsetBytes + offset, size - kHeifOffsetBytes - offset);
}

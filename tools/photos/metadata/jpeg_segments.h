#pragma once
#include <windows.h>

#include <cstddef>

// Walks the segments of a JPEG stream before its first scan, from `segments` (just after
// the start-of-image marker), each a marker and a big-endian length that counts itself.
// Calls visit(marker, payload, payloadSize) for each until it returns true, and says
// whether one did; a segment that is damaged or runs past `size` ends the walk.
template <class Visit>
bool VisitJpegSegments(const BYTE* segments, size_t size, Visit visit) {
    constexpr BYTE kMarker = 0xFF, kStartOfScan = 0xDA;
    for (size_t at = 0; at + 4 <= size && segments[at] == kMarker;) {
        const BYTE marker = segments[at + 1];
        const size_t length = static_cast<size_t>(segments[at + 2]) << 8 | segments[at + 3];
        if (marker == kStartOfScan || length < 2 || length > size - at - 2) return false;
        if (visit(marker, segments + at + 4, length - 2)) return true;
        at += 2 + length;
    }
    return false;
}

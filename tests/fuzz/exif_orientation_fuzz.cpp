// Hostile APP1 segments through the EXIF orientation reader: every offset and count comes
// from the input, and the reader must stay within its bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/photos/metadata/exif_orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that a read one byte past the segment is caught.
    const std::vector<BYTE> segment(data, data + size);
    bool damaged = false;
    const int orientation = ExifOrientation(segment.data(), segment.size(), &damaged);
    if (orientation < 1 || orientation > 8 || (damaged && orientation != 1)) __builtin_trap();
    return 0;
}

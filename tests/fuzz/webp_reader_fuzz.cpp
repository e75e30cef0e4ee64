// Hostile WebP files through the WebP reader: the RIFF chunks, the EXIF orientation and
// profile, libwebp's scaled decoding under the import's limits, and the rows delivered.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/photo_sink_check.h"
#include "tools/photos/readers/webp_photo_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckPhotoReader(data, size, ReadWebpPhoto);
    return 0;
}

// Hostile HEIF and AVIF files through the HEIF reader: the file's boxes and transforms,
// libheif's parsing and decoding under the import's limits, and the rows delivered.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/photo_sink_check.h"
#include "tools/photos/heif/heif_photo_reader.h"

namespace {
bool ReadWithLinkedLibrary(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                           PhotoSink* sink, std::string* error) {
    const HeifApi* heif = LoadHeifApi(error);
    return heif && ReadHeifPhoto(*heif, bytes, size, request, photo, sink, error);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckPhotoReader(data, size, ReadWithLinkedLibrary);
    return 0;
}

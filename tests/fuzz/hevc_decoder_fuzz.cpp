// Hostile HEVC streams, as HEIF stores them (each NAL unit after its 4-byte length), through
// the import's HEVC decoder on its own: its size checks, libavcodec's decoding and the
// hand-over of the picture, copied for libheif or left for the reader. The first byte
// chooses the hand-over (bit 0), the declared size (64 << bits 1-3 a side) or none (bit 7);
// the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/photos/heif/declared_picture_size.h"
#include "tools/photos/heif/decoded_picture_hand_off.h"
#include "tools/photos/heif/heif_api.h"
#include "tools/photos/heif/hevc_decoder.h"

namespace {
// Reads every sample of the planes, so that the sanitizer sees any that lie outside them.
unsigned ReadAll(const DecodedPlanes& planes) {
    unsigned sum = 0;
    const int sampleBytes = planes.bits > 8 ? 2 : 1;
    for (int c = 0; c < planes.planes; ++c)
        for (int y = 0; y < planes.height[c]; ++y)
            for (int x = 0; x < planes.width[c] * sampleBytes; ++x) sum += planes.plane[c][y * planes.stride[c] + x];
    return sum;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (size < 1 || !LoadHeifApi(&error)) return 0;
    const unsigned side = 64u << ((data[0] >> 1) & 7);
    const DeclaringPictureSize declaring((data[0] & 0x80) == 0, side, side);
    KeptPicture kept;
    std::optional<KeepingDecodedPicture> keeping;
    if (data[0] & 1) keeping.emplace(&kept);

    const heif_decoder_plugin& plugin = HevcDecoderPlugin();
    void* decoder = nullptr;
    if (plugin.new_decoder(&decoder).code != heif_error_Ok) return 0;
    heif_image* image = nullptr;
    if (plugin.push_data(decoder, data + 1, size - 1).code == heif_error_Ok &&
        plugin.decode_image(decoder, &image).code == heif_error_Ok) {
        if (kept.Taken()) {
            volatile unsigned sum = ReadAll(kept.Planes());
            (void)sum;
        }
        heif_image_release(image);
    }
    plugin.free_decoder(decoder);
    return 0;
}

#include "tools/photos/webp_photo_reader.h"

#include <webp/decode.h>

#include <vector>

#include "saver/imagelib/dib.h"
#include "tools/photos/alpha_over.h"
#include "tools/photos/exif_block.h"
#include "tools/photos/exif_orientation.h"
#include "tools/photos/icc_segments.h"
#include "tools/photos/size_box.h"
#include "tools/photos/webp_container.h"

namespace {
// Lossless WebP packs flat pictures very tightly, but no real picture holds more than 1024
// bytes of pixels per byte of data; any file may fill a screen-sized picture.
constexpr unsigned long long kMaxPixelBytesPerByte = 1024;
constexpr unsigned long long kAlwaysAllowedPixelBytes = 8ULL << 20;

bool Fail(std::string* error, const std::string& reason) {
    *error = "not a readable WebP picture: " + reason;
    return false;
}

// Damaged metadata does not stop the decoding: it leaves a notice and the picture is still made.
// An empty segment counts as damage too.
void ReadChunks(const WebpContainer& container, DecodedPhoto* photo) {
    if (container.exif) {
        const std::vector<BYTE> segment = ExifSegmentOfTiff(container.exif, container.exifSize);
        bool damaged = segment.empty();
        if (!damaged) photo->orientation = ExifOrientation(segment.data(), segment.size(), &damaged);
        if (damaged) photo->notices.push_back("damaged EXIF data ignored; picture left unturned");
    }
    // A profile above the size limit is dropped with the same notice as a damaged one.
    if (container.icc && container.iccSize <= kMaxIccProfileBytes)
        photo->iccProfile.assign(container.icc, container.icc + container.iccSize);
    else if (container.icc)
        photo->notices.push_back(kDamagedProfileNotice);
}

// The size to decode at, in stored orientation: twice the target's sides when the picture
// is larger than that, so that the resize filter still has pixels to work with.
PictureSize DecodeSize(PictureSize stored, int orientation, PictureSize box) {
    const bool swap = SwapsSides(orientation);
    const PictureSize upright = swap ? PictureSize{stored.height, stored.width} : stored;
    const PictureSize target = FitInside(upright, box);
    const PictureSize storedTarget = swap ? PictureSize{target.height, target.width} : target;
    if (storedTarget.width * 2 >= stored.width || storedTarget.height * 2 >= stored.height) return stored;
    return {storedTarget.width * 2, storedTarget.height * 2};
}
}

bool ReadWebpPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                   PhotoSink* sink, std::string* error) {
    WebpContainer container;
    if (!ReadWebpContainer(bytes, size, &container)) return Fail(error, "no WebP file");
    if (container.animated) return Fail(error, "animated pictures are not read");
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return Fail(error, "decoder version mismatch");
    if (WebPGetFeatures(bytes, size, &config.input) != VP8_STATUS_OK) return Fail(error, "damaged header");
    const WebPBitstreamFeatures& features = config.input;
    if (features.has_animation) return Fail(error, "animated pictures are not read");
    const unsigned long long pixelBytes = static_cast<unsigned long long>(features.width) * features.height * 3;
    if (features.width < 1 || features.height < 1 || pixelBytes > kMaxPictureBytes ||
        (pixelBytes > kAlwaysAllowedPixelBytes && pixelBytes / kMaxPixelBytesPerByte > size)) {
        *error = "picture too large for its data (" + std::to_string(features.width) + "x" +
                 std::to_string(features.height) + ")";
        return false;
    }
    ReadChunks(container, photo);

    const PictureSize decoded = DecodeSize({features.width, features.height}, photo->orientation, request.box);
    if (decoded.width != features.width || decoded.height != features.height) {
        config.options.use_scaling = 1;
        config.options.scaled_width = decoded.width;
        config.options.scaled_height = decoded.height;
    }
    const bool alpha = features.has_alpha != 0;
    const int channels = alpha ? 4 : 3;
    const size_t stride = static_cast<size_t>(decoded.width) * channels;
    std::vector<BYTE> pixels(stride * decoded.height);
    config.output.colorspace = alpha ? MODE_RGBA : MODE_RGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.data();
    config.output.u.RGBA.stride = static_cast<int>(stride);
    config.output.u.RGBA.size = pixels.size();
    const VP8StatusCode status = WebPDecode(bytes, size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        return Fail(error, status == VP8_STATUS_NOT_ENOUGH_DATA ? "file cut short" : "damaged picture data");

    photo->width = decoded.width;
    photo->height = decoded.height;
    photo->channels = 3;
    sink->Begin(*photo);
    std::vector<BYTE> row(alpha ? static_cast<size_t>(decoded.width) * 3 : 0);
    for (int y = 0; y < decoded.height; ++y) {
        const BYTE* stored = pixels.data() + stride * y;
        if (alpha) LayRgbaRowOver(stored, decoded.width, request.background, row.data());
        sink->AddRow(alpha ? row.data() : stored);
    }
    return true;
}

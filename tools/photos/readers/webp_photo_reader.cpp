#include "tools/photos/readers/webp_photo_reader.h"

#include <webp/decode.h>

#include <vector>

#include "saver/core/picture_budget.h"
#include "tools/photos/metadata/exif_block.h"
#include "tools/photos/metadata/exif_orientation.h"
#include "tools/photos/metadata/icc_segments.h"
#include "tools/photos/pixels/alpha_over.h"
#include "tools/photos/pixels/size_box.h"
#include "tools/photos/readers/webp_container.h"

namespace {
bool Fail(std::string* error, const std::string& reason) {
    *error = "not a readable WebP picture: " + reason;
    return false;
}

void ReadChunks(const WebpContainer& container, DecodedPhoto* photo) {
    if (container.exif) {
        const std::vector<BYTE> segment = ExifSegmentOfTiff(container.exif, container.exifSize);
        bool damaged = segment.empty();
        if (!damaged) photo->orientation = ExifOrientation(segment.data(), segment.size(), &damaged);
        if (damaged) photo->notices.push_back("damaged EXIF data ignored; picture left unturned");
    }
    if (container.icc && container.iccSize <= kMaxIccProfileBytes)
        photo->iccProfile.assign(container.icc, container.icc + container.iccSize);
    else if (container.icc)
        photo->notices.push_back(kDamagedProfileNotice);
}

// The size to decode at, in stored orientation: twice the target's sides when the picture
// is larger than that, so that the resize filter still has pixels to work with.
PictureSize DecodeSize(PictureSize stored, int orientation, PictureSize box) {
    const PictureSize storedTarget = FitUprightInside(stored, orientation, box);
    if (storedTarget.width * 2 >= stored.width || storedTarget.height * 2 >= stored.height) return stored;
    return {storedTarget.width * 2, storedTarget.height * 2};
}

// Decodes a still picture (the whole file) or an animation's first frame (its chunks) at
// `size` into RGB or RGBA pixels.
bool DecodePixels(const BYTE* bytes, size_t size, PictureSize stored, PictureSize decoded, bool alpha,
                  std::vector<BYTE>* pixels, std::string* error) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return Fail(error, "decoder version mismatch");
    if (decoded.width != stored.width || decoded.height != stored.height) {
        config.options.use_scaling = 1;
        config.options.scaled_width = decoded.width;
        config.options.scaled_height = decoded.height;
    }
    const size_t stride = static_cast<size_t>(decoded.width) * (alpha ? 4 : 3);
    pixels->assign(stride * decoded.height, 0);
    config.output.colorspace = alpha ? MODE_RGBA : MODE_RGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels->data();
    config.output.u.RGBA.stride = static_cast<int>(stride);
    config.output.u.RGBA.size = pixels->size();
    const VP8StatusCode status = WebPDecode(bytes, size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status == VP8_STATUS_OK) return true;
    return Fail(error, status == VP8_STATUS_NOT_ENOUGH_DATA ? "file cut short" : "damaged picture data");
}

bool FitsBudget(int width, int height, size_t fileSize, std::string* error) {
    // Decoded with alpha it takes four bytes a pixel.
    if (FitsPictureBudget(width, height, 4, fileSize)) return true;
    *error = "picture too large for its data (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    return false;
}

// An animation shows as its first frame laid on the canvas, whose other parts are the
// background.
bool ReadFirstFrame(const WebpContainer& container, size_t fileSize, const DecodeRequest& request,
                    DecodedPhoto* photo, PhotoSink* sink, std::string* error) {
    if (!container.firstFrame || container.canvasWidth == 0) return Fail(error, "animation without frames");
    if (!FitsBudget(container.canvasWidth, container.canvasHeight, fileSize, error)) return false;
    WebPBitstreamFeatures frame;
    if (WebPGetFeatures(container.firstFrame, container.firstFrameSize, &frame) != VP8_STATUS_OK)
        return Fail(error, "damaged frame header");
    if (frame.width < 1 || frame.height < 1 || frame.width > container.canvasWidth - container.frameX ||
        frame.height > container.canvasHeight - container.frameY)
        return Fail(error, "frame outside its canvas");
    std::vector<BYTE> rgba;
    if (!DecodePixels(container.firstFrame, container.firstFrameSize, {frame.width, frame.height},
                      {frame.width, frame.height}, true, &rgba, error))
        return false;
    photo->width = container.canvasWidth;
    photo->height = container.canvasHeight;
    photo->channels = 3;
    sink->Begin(*photo);
    std::vector<BYTE> row(static_cast<size_t>(photo->width) * 3);
    for (int y = 0; y < photo->height; ++y) {
        for (int x = 0; x < photo->width; ++x) {
            row[x * 3] = GetRValue(request.background);
            row[x * 3 + 1] = GetGValue(request.background);
            row[x * 3 + 2] = GetBValue(request.background);
        }
        const int frameRow = y - container.frameY;
        if (frameRow >= 0 && frameRow < frame.height)
            LayRgbaRowOver(rgba.data() + static_cast<size_t>(frameRow) * frame.width * 4, frame.width,
                           request.background, row.data() + static_cast<size_t>(container.frameX) * 3);
        sink->AddRow(row.data());
    }
    return true;
}
}

bool ReadWebpPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                   PhotoSink* sink, std::string* error) {
    WebpContainer container;
    if (!ReadWebpContainer(bytes, size, &container)) return Fail(error, "no WebP file");
    if (container.animated) {
        ReadChunks(container, photo);
        return ReadFirstFrame(container, size, request, photo, sink, error);
    }
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes, size, &features) != VP8_STATUS_OK) return Fail(error, "damaged header");
    if (features.has_animation) return Fail(error, "animation without frames");
    if (!FitsBudget(features.width, features.height, size, error)) return false;
    ReadChunks(container, photo);

    const PictureSize decoded = DecodeSize({features.width, features.height}, photo->orientation, request.box);
    const bool alpha = features.has_alpha != 0;
    std::vector<BYTE> pixels;
    if (!DecodePixels(bytes, size, {features.width, features.height}, decoded, alpha, &pixels, error)) return false;
    photo->width = decoded.width;
    photo->height = decoded.height;
    photo->channels = 3;
    sink->Begin(*photo);
    const size_t stride = static_cast<size_t>(decoded.width) * (alpha ? 4 : 3);
    std::vector<BYTE> row(alpha ? static_cast<size_t>(decoded.width) * 3 : 0);
    for (int y = 0; y < decoded.height; ++y) {
        const BYTE* stored = pixels.data() + stride * y;
        if (alpha) LayRgbaRowOver(stored, decoded.width, request.background, row.data());
        sink->AddRow(alpha ? row.data() : stored);
    }
    return true;
}

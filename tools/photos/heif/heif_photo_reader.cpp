#include "tools/photos/heif/heif_photo_reader.h"

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "saver/core/picture_budget.h"
#include "tools/photos/heif/declared_picture_size.h"
#include "tools/photos/heif/decoded_picture_hand_off.h"
#include "tools/photos/heif/heif_canvas.h"
#include "tools/photos/heif/heif_declared_size.h"
#include "tools/photos/heif/heif_transforms.h"
#include "tools/photos/metadata/icc_segments.h"
#include "tools/photos/pixels/colour_planes.h"
#include "tools/photos/pixels/colour_profile.h"
#include "tools/photos/pixels/nclx_profile.h"
#include "tools/photos/pixels/ycbcr_rows.h"

namespace {
// Owners of libheif's objects, each released through the loaded library.
class HeifObjects {
public:
    explicit HeifObjects(const HeifApi& api) : m_api(api), m_context(api.contextAlloc()) {}
    ~HeifObjects() {
        if (m_image) m_api.imageRelease(m_image);
        if (m_handle) m_api.handleRelease(m_handle);
        if (m_context) m_api.contextFree(m_context);
    }
    HeifObjects(const HeifObjects&) = delete;
    HeifObjects& operator=(const HeifObjects&) = delete;

    heif_context* context() const { return m_context; }
    heif_image_handle* handle() const { return m_handle; }
    heif_image* image() const { return m_image; }
    heif_image_handle** handleSlot() { return &m_handle; }
    heif_image** imageSlot() { return &m_image; }

private:
    const HeifApi& m_api;
    heif_context* m_context;
    heif_image_handle* m_handle = nullptr;
    heif_image* m_image = nullptr;
};

int TileThreads(int requested) {
    if (requested != kTileThreadsPerProcessor) return requested;
    const unsigned processors = std::thread::hardware_concurrency();
    return processors == 0 ? 1 : static_cast<int>(processors);
}

bool TooLarge(long long width, long long height, std::string* error) {
    *error = "picture too large for its data (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    return false;
}

// The reason on one line: libheif ends some of its messages with a line break.
bool Failed(heif_error result, const char* what, std::string* error) {
    if (result.code == heif_error_Ok) return false;
    std::string message = result.message ? result.message : "";
    for (char& c : message)
        if (c == '\n' || c == '\r') c = ' ';
    while (!message.empty() && message.back() == ' ') message.pop_back();
    *error = std::string("not a readable HEIF or AVIF picture: ") + what;
    if (!message.empty()) *error += " (" + message + ")";
    return true;
}

using UniqueNclx = std::unique_ptr<heif_color_profile_nclx, decltype(HeifApi::nclxColorProfileFree)>;

// A colour description from libheif, which leaves it allocated even when it reports an error
// (codes it does not know): owned either way, kept only without an error.
template <class Get>
UniqueNclx OwnedNclx(const HeifApi& heif, Get get) {
    heif_color_profile_nclx* nclx = nullptr;
    const heif_error result = get(&nclx);
    UniqueNclx owned(nclx, heif.nclxColorProfileFree);
    if (result.code != heif_error_Ok) owned.reset();
    return owned;
}

NclxColours ColoursOf(const heif_color_profile_nclx& nclx) {
    return {nclx.color_primary_red_x,   nclx.color_primary_red_y,   nclx.color_primary_green_x,
            nclx.color_primary_green_y, nclx.color_primary_blue_x,  nclx.color_primary_blue_y,
            nclx.color_primary_white_x, nclx.color_primary_white_y, static_cast<int>(nclx.transfer_characteristics)};
}

// The embedded ICC profile, else one made from the nclx description of the file's boxes or,
// failing that, of the HEVC or AV1 stream; empty for sRGB.
std::vector<BYTE> ColourProfile(const HeifApi& heif, const heif_image_handle* handle, const heif_image* image,
                                DecodedPhoto* photo) {
    std::vector<BYTE> profile;
    const size_t iccSize = heif.handleGetRawColorProfileSize(handle);
    if (iccSize > kMaxIccProfileBytes) {
        photo->notices.push_back(kDamagedProfileNotice);
    } else if (iccSize > 0) {
        profile.resize(iccSize);
        if (heif.handleGetRawColorProfile(handle, profile.data()).code != heif_error_Ok) profile.clear();
        return profile;
    }
    UniqueNclx nclx =
        OwnedNclx(heif, [&](heif_color_profile_nclx** out) { return heif.handleGetNclxColorProfile(handle, out); });
    if (!nclx)
        nclx = OwnedNclx(heif, [&](heif_color_profile_nclx** out) { return heif.imageGetNclxColorProfile(image, out); });
    return nclx ? NclxIccProfile(ColoursOf(*nclx)) : profile;
}

// The decoded picture's planes: red, green, blue or grey, each at full size (libheif
// converts YCbCr itself), perhaps with alpha.
bool FindPlanes(const HeifApi& heif, const heif_image* image, ColourPlanes* planes) {
    const heif_colorspace space = heif.imageGetColorspace(image);
    const heif_chroma chroma = heif.imageGetChromaFormat(image);
    heif_channel channels[3] = {heif_channel_R, heif_channel_G, heif_channel_B};
    if (space == heif_colorspace_monochrome && chroma == heif_chroma_monochrome) {
        channels[0] = channels[1] = channels[2] = heif_channel_Y;
    } else if (space != heif_colorspace_RGB || chroma != heif_chroma_444) {
        return false;
    }
    planes->width = heif.imageGetWidth(image, channels[0]);
    planes->height = heif.imageGetHeight(image, channels[0]);
    planes->bits = heif.imageGetBitsPerPixelRange(image, channels[0]);
    if (planes->width < 1 || planes->height < 1 || planes->bits < 1 || planes->bits > 16) return false;
    for (int c = 0; c < 3; ++c) {
        if (heif.imageGetWidth(image, channels[c]) != planes->width ||
            heif.imageGetHeight(image, channels[c]) != planes->height ||
            heif.imageGetBitsPerPixelRange(image, channels[c]) != planes->bits)
            return false;
        planes->plane[c] = heif.imageGetPlaneReadonly(image, channels[c], &planes->stride[c]);
        if (!planes->plane[c]) return false;
    }
    if (heif.imageHasChannel(image, heif_channel_Alpha)) {
        planes->alphaBits = heif.imageGetBitsPerPixelRange(image, heif_channel_Alpha);
        if (heif.imageGetWidth(image, heif_channel_Alpha) != planes->width ||
            heif.imageGetHeight(image, heif_channel_Alpha) != planes->height || planes->alphaBits < 1 ||
            planes->alphaBits > 16)
            return false;
        planes->alpha = heif.imageGetPlaneReadonly(image, heif_channel_Alpha, &planes->alphaStride);
    }
    return true;
}

void CropPlanes(const CropRect& crop, ColourPlanes* planes) {
    const auto skip = [&](int bits, int stride) {
        return static_cast<size_t>(crop.top) * stride + static_cast<size_t>(crop.left) * (bits > 8 ? 2 : 1);
    };
    for (int c = 0; c < 3; ++c) planes->plane[c] += skip(planes->bits, planes->stride[c]);
    if (planes->alpha) planes->alpha += skip(planes->alphaBits, planes->alphaStride);
    planes->width = crop.width;
    planes->height = crop.height;
}

// Where the rows come from: libheif's planes of red, green and blue (or grey), or the
// decoder's YCbCr planes converted here.
struct RowSource {
    int bits = 8;
    int width = 0;
    std::function<void(int, BYTE*)> rgb8;
    std::function<void(int, uint16_t*)> rgb16;
    std::function<void(int, BYTE*)> overBackground;
};

void DeliverRows(const RowSource& source, int height, const std::vector<BYTE>& profile, DecodedPhoto* photo,
                 PhotoSink* sink) {
    std::vector<BYTE> row(static_cast<size_t>(source.width) * 3);
    if (source.bits <= 8) {
        // The profile is applied to the shrunk picture, as for the other formats.
        photo->iccProfile = profile;
        sink->Begin(*photo);
        for (int y = 0; y < height; ++y) {
            source.rgb8(y, row.data());
            source.overBackground(y, row.data());
            sink->AddRow(row.data());
        }
        return;
    }
    const DeepRgbToSrgb toSrgb(profile);
    if (toSrgb.ProfileUnreadable()) photo->notices.push_back(kDamagedProfileNotice);
    sink->Begin(*photo);
    std::vector<uint16_t> deep(static_cast<size_t>(source.width) * 3);
    for (int y = 0; y < height; ++y) {
        source.rgb16(y, deep.data());
        toSrgb.ConvertRow(deep.data(), source.width, row.data());
        source.overBackground(y, row.data());
        sink->AddRow(row.data());
    }
}

RowSource PlaneRows(const ColourPlanes& planes, COLORREF background) {
    RowSource source;
    source.bits = planes.bits;
    source.width = planes.width;
    source.rgb8 = [&planes](int y, BYTE* rgb) { PlanesRowToRgb8(planes, y, rgb); };
    source.rgb16 = [&planes](int y, uint16_t* rgb) { PlanesRowToRgb16(planes, y, rgb); };
    source.overBackground = [&planes, background](int y, BYTE* rgb) { LayRowOverBackground(planes, y, background, rgb); };
    return source;
}

// The matrix libheif would convert the decoder's picture with: of the colour description
// the boxes give, else the stream's.
YCbCrMatrix KeptPictureMatrix(const HeifApi& heif, const heif_image* image) {
    UniqueNclx nclx =
        OwnedNclx(heif, [&](heif_color_profile_nclx** out) { return heif.imageGetNclxColorProfile(image, out); });
    if (!nclx) return YCbCrMatrix();
    const Chromaticities primaries = {{nclx->color_primary_red_x, nclx->color_primary_red_y},
                                      {nclx->color_primary_green_x, nclx->color_primary_green_y},
                                      {nclx->color_primary_blue_x, nclx->color_primary_blue_y},
                                      {nclx->color_primary_white_x, nclx->color_primary_white_y}};
    return MatrixFor(nclx->matrix_coefficients, primaries, nclx->full_range_flag != 0);
}

YCbCrPlanes KeptPlanes(const DecodedPlanes& decoded, const CropRect& crop) {
    YCbCrPlanes planes;
    planes.width = crop.width;
    planes.height = crop.height;
    planes.left = crop.left;
    planes.top = crop.top;
    planes.bits = decoded.bits;
    planes.shiftX = decoded.chroma == heif_chroma_444 ? 0 : 1;
    planes.shiftY = decoded.chroma == heif_chroma_420 ? 1 : 0;
    for (int c = 0; c < 3; ++c) {
        planes.plane[c] = decoded.plane[c];
        planes.stride[c] = decoded.stride[c];
    }
    return planes;
}

RowSource ConvertedRows(const YCbCrRows& rows, int bits, int width) {
    RowSource source;
    source.bits = bits;
    source.width = width;
    source.rgb8 = [&rows](int y, BYTE* rgb) { rows.RowToRgb8(y, rgb); };
    source.rgb16 = [&rows](int y, uint16_t* rgb) { rows.RowToRgb16(y, rgb); };
    source.overBackground = [](int, BYTE*) {};
    return source;
}
}

bool ReadHeifPhoto(const HeifApi& heif, const BYTE* bytes, size_t size, const DecodeRequest& request,
                   DecodedPhoto* photo, PhotoSink* sink, std::string* error) {
    HeifObjects objects(heif);
    if (!objects.context()) {
        *error = "out of memory";
        return false;
    }
    // Limits before the file is read: libheif checks every picture and tile it declares
    // against them.
    heif.setMaximumImageSizeLimit(objects.context(), kMaxPictureSide);
    heif.setMaxDecodingThreads(objects.context(), TileThreads(request.tileThreads));
    if (Failed(heif.readFromMemoryWithoutCopy(objects.context(), bytes, size, nullptr), "damaged file", error) ||
        Failed(heif.getPrimaryImageHandle(objects.context(), objects.handleSlot()), "no primary picture", error))
        return false;
    const int width = heif.handleGetWidth(objects.handle()), height = heif.handleGetHeight(objects.handle());
    if (!FitsPictureBudget(width, height, 3, size)) return TooLarge(width, height, error);
    unsigned canvasWidth = 0, canvasHeight = 0;
    const bool derived = HeifDerivedCanvas(bytes, size, &canvasWidth, &canvasHeight);
    if (derived && !FitsPictureBudget(canvasWidth, canvasHeight, 3, size))
        return TooLarge(canvasWidth, canvasHeight, error);
    // A grid or overlay picture is laid out on a canvas of the size its own description
    // gives, which libheif weighs against the limit when it decodes: no side may exceed the
    // declared ones.
    heif.setMaximumImageSizeLimit(objects.context(), (width > height ? width : height) + 1);
    HeifTransforms transforms;
    if (!ReadHeifTransforms(bytes, size, &transforms)) {
        *error = "not a readable HEIF or AVIF picture: damaged boxes";
        return false;
    }

    // The picture as stored, in its own colour space and chroma: libheif's conversion to
    // interleaved pixels would be one more pass over the whole picture, done here row by row
    // instead, and the turn is made on the shrunk picture.
    std::unique_ptr<heif_decoding_options, decltype(heif.decodingOptionsFree)> options(heif.decodingOptionsAlloc(),
                                                                                     heif.decodingOptionsFree);
    if (!options) {
        *error = "out of memory";
        return false;
    }
    options->ignore_transformations = 1;
    // A picture of one coded picture is taken from the decoder as it is stored; libheif
    // puts together grids and overlays, and alpha planes.
    KeptPicture kept;
    {
        // The decoders refuse a stream that states a larger picture than the boxes declare
        // for the pictures decoded.
        unsigned declaredWidth = 0, declaredHeight = 0;
        const bool declared = HeifLargestDeclaredSize(bytes, size, &declaredWidth, &declaredHeight);
        const DeclaringPictureSize declaring(declared, declaredWidth, declaredHeight);
        std::optional<KeepingDecodedPicture> keeping;
        if (!derived && !heif.handleHasAlphaChannel(objects.handle())) keeping.emplace(&kept);
        if (Failed(heif.decodeImage(objects.handle(), objects.imageSlot(), heif_colorspace_undefined,
                                    heif_chroma_undefined, options.get()),
                   "cannot decode", error))
            return false;
    }
    ColourPlanes planes;
    if (kept.Taken()) {
        planes.width = kept.Planes().width[0];
        planes.height = kept.Planes().height[0];
        planes.bits = kept.Planes().bits;
    } else if (!FindPlanes(heif, objects.image(), &planes)) {
        *error = "not a readable HEIF or AVIF picture: unusual pixel layout";
        return false;
    }
    // The HEVC or AV1 stream states its own size, which need not be the one the boxes declare.
    if (!FitsPictureBudget(planes.width, planes.height, 3, size)) return TooLarge(planes.width, planes.height, error);
    const CropRect crop = HeifCrop(transforms, planes.width, planes.height);
    const std::vector<BYTE> profile = ColourProfile(heif, objects.handle(), objects.image(), photo);
    // The boxes set it upright: the EXIF orientation phones store too is the same turn, and
    // is never read.
    photo->orientation = transforms.orientation;
    photo->width = crop.width;
    photo->height = crop.height;
    photo->channels = 3;
    if (kept.Taken()) {
        const YCbCrRows rows(KeptPlanes(kept.Planes(), crop), KeptPictureMatrix(heif, objects.image()));
        DeliverRows(ConvertedRows(rows, planes.bits, crop.width), crop.height, profile, photo, sink);
        return true;
    }
    CropPlanes(crop, &planes);
    DeliverRows(PlaneRows(planes, request.background), planes.height, profile, photo, sink);
    return true;
}

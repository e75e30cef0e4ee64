#include "tools/photos/colour_profile.h"

#include <lcms2.h>

#include <cstring>
#include <memory>

namespace {
struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using UniqueProfile = std::unique_ptr<void, ProfileCloser>;
using UniqueTransform = std::unique_ptr<void, TransformDeleter>;

// A transform from `profile` (of the given colour space and pixel layout) to 8-bit sRGB;
// empty when the profile is unusable.
UniqueTransform TransformToSrgb(const std::vector<BYTE>& profile, cmsColorSpaceSignature space, cmsUInt32Number layout) {
    if (profile.empty()) return nullptr;
    UniqueProfile source(cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size())));
    if (!source || cmsGetColorSpace(source.get()) != space) return nullptr;
    UniqueProfile srgb(cmsCreate_sRGBProfile());
    if (!srgb) return nullptr;
    return UniqueTransform(cmsCreateTransform(source.get(), layout, srgb.get(), TYPE_RGB_8,
                                              INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION));
}

// Both arguments are amounts of light left, 0 to 255: 128 under a black of 128 gives 128 * 128 /
// 255 = 64.
BYTE PlainCmykChannel(int colour, int black) { return static_cast<BYTE>(colour * black / 255); }
}

RgbPicture ToRgb(DecodedPhoto* photo) {
    RgbPicture picture;
    picture.width = photo->width;
    picture.height = photo->height;
    if (photo->channels == 3) {
        picture.rgb.swap(photo->pixels);
        return picture;
    }
    picture.rgb.resize(static_cast<size_t>(photo->width) * photo->height * 3);
    const cmsUInt32Number layout = photo->invertedCmyk ? TYPE_CMYK_8_REV : TYPE_CMYK_8;
    UniqueTransform transform = TransformToSrgb(photo->iccProfile, cmsSigCmykData, layout);
    if (transform) {
        for (int y = 0; y < photo->height; ++y)
            cmsDoTransform(transform.get(), photo->pixels.data() + static_cast<size_t>(y) * photo->width * 4,
                           picture.Row(y), static_cast<cmsUInt32Number>(photo->width));
        photo->iccProfile.clear();
    } else {
        const BYTE* cmyk = photo->pixels.data();
        BYTE* rgb = picture.rgb.data();
        for (size_t i = 0, n = static_cast<size_t>(photo->width) * photo->height; i < n; ++i, cmyk += 4, rgb += 3) {
            // Stored inverted, each byte is already the amount of light left.
            const int c = photo->invertedCmyk ? cmyk[0] : 255 - cmyk[0];
            const int m = photo->invertedCmyk ? cmyk[1] : 255 - cmyk[1];
            const int ye = photo->invertedCmyk ? cmyk[2] : 255 - cmyk[2];
            const int k = photo->invertedCmyk ? cmyk[3] : 255 - cmyk[3];
            rgb[0] = PlainCmykChannel(c, k);
            rgb[1] = PlainCmykChannel(m, k);
            rgb[2] = PlainCmykChannel(ye, k);
        }
    }
    photo->pixels.clear();
    photo->pixels.shrink_to_fit();
    return picture;
}

ProfileResult ConvertToSrgb(const std::vector<BYTE>& profile, RgbPicture* picture) {
    if (profile.empty()) return ProfileResult::None;
    UniqueProfile source(cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size())));
    if (!source) return ProfileResult::Unreadable;
    if (cmsGetColorSpace(source.get()) != cmsSigRgbData) return ProfileResult::OtherColourSpace;
    UniqueTransform transform = TransformToSrgb(profile, cmsSigRgbData, TYPE_RGB_8);
    if (!transform) return ProfileResult::Unreadable;
    std::vector<BYTE> row(static_cast<size_t>(picture->width) * 3);
    for (int y = 0; y < picture->height; ++y) {
        cmsDoTransform(transform.get(), picture->Row(y), row.data(), static_cast<cmsUInt32Number>(picture->width));
        std::memcpy(picture->Row(y), row.data(), row.size());
    }
    return ProfileResult::Converted;
}

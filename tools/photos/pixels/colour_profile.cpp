#include "tools/photos/pixels/colour_profile.h"

#include <lcms2.h>

#include <cstring>
#include <memory>

namespace {
struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using UniqueProfile = std::unique_ptr<void, ProfileCloser>;

UniqueProfile OpenProfile(const std::vector<BYTE>& profile) {
    if (profile.empty()) return nullptr;
    return UniqueProfile(cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size())));
}

// A transform from an open profile (its pixels in `layout`) to 8-bit sRGB; empty when the
// profile is unusable. Without the one-pixel cache: photos seldom repeat a pixel, and
// checking for it costs more than it saves.
UniqueColourTransform TransformToSrgb(const UniqueProfile& source, cmsUInt32Number layout) {
    UniqueProfile srgb(cmsCreate_sRGBProfile());
    if (!srgb) return nullptr;
    return UniqueColourTransform(cmsCreateTransform(source.get(), layout, srgb.get(), TYPE_RGB_8,
                                                    INTENT_RELATIVE_COLORIMETRIC,
                                                    cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE));
}

// The transform of a CMYK photo's profile; empty when it has none or another kind.
UniqueColourTransform CmykTransform(const DecodedPhoto& photo) {
    UniqueProfile source = OpenProfile(photo.iccProfile);
    if (!source || cmsGetColorSpace(source.get()) != cmsSigCmykData) return nullptr;
    return TransformToSrgb(source, photo.invertedCmyk ? TYPE_CMYK_8_REV : TYPE_CMYK_8);
}

BYTE PlainCmykChannel(int colour, int black) { return static_cast<BYTE>(colour * black / 255); }
}

void ColourTransformDeleter::operator()(void* transform) const { cmsDeleteTransform(transform); }

CmykToRgb::CmykToRgb(const DecodedPhoto& photo) : m_transform(CmykTransform(photo)), m_inverted(photo.invertedCmyk) {}

void CmykToRgb::ConvertRow(const BYTE* cmyk, int width, BYTE* rgb) const {
    if (m_transform) {
        cmsDoTransform(m_transform.get(), cmyk, rgb, static_cast<cmsUInt32Number>(width));
        return;
    }
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        // Stored inverted, each byte is already the amount of light left.
        const int c = m_inverted ? cmyk[0] : 255 - cmyk[0];
        const int m = m_inverted ? cmyk[1] : 255 - cmyk[1];
        const int ye = m_inverted ? cmyk[2] : 255 - cmyk[2];
        const int k = m_inverted ? cmyk[3] : 255 - cmyk[3];
        rgb[0] = PlainCmykChannel(c, k);
        rgb[1] = PlainCmykChannel(m, k);
        rgb[2] = PlainCmykChannel(ye, k);
    }
}

DeepRgbToSrgb::DeepRgbToSrgb(const std::vector<BYTE>& profile) {
    if (profile.empty()) return;
    const UniqueProfile source = OpenProfile(profile);
    if (source && cmsGetColorSpace(source.get()) == cmsSigRgbData) m_transform = TransformToSrgb(source, TYPE_RGB_16);
    m_unreadable = !source;
}

void DeepRgbToSrgb::ConvertRow(const uint16_t* rgb16, int width, BYTE* rgb) const {
    if (m_transform) {
        cmsDoTransform(m_transform.get(), rgb16, rgb, static_cast<cmsUInt32Number>(width));
        return;
    }
    for (int i = 0; i < width * 3; ++i) rgb[i] = static_cast<BYTE>((rgb16[i] * 255u + 32767u) / 65535u);
}

ProfileResult SrgbConverter::Convert(const std::vector<BYTE>& profile, RgbPicture* picture) {
    if (profile.empty()) return ProfileResult::None;
    if (profile != m_profile) {
        m_profile = profile;
        m_transform.reset();
        m_result = ProfileResult::Unreadable;
        const UniqueProfile source = OpenProfile(profile);
        if (source && cmsGetColorSpace(source.get()) != cmsSigRgbData) {
            m_result = ProfileResult::OtherColourSpace;
        } else if (source) {
            m_transform = TransformToSrgb(source, TYPE_RGB_8);
            if (m_transform) m_result = ProfileResult::Converted;
        }
    }
    if (!m_transform) return m_result;
    m_row.resize(static_cast<size_t>(picture->width) * 3);
    for (int y = 0; y < picture->height; ++y) {
        cmsDoTransform(m_transform.get(), picture->Row(y), m_row.data(), static_cast<cmsUInt32Number>(picture->width));
        std::memcpy(picture->Row(y), m_row.data(), m_row.size());
    }
    return ProfileResult::Converted;
}

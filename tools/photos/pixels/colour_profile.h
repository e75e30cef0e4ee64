#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/photos/pixels/decoded_photo.h"
#include "tools/photos/pixels/rgb_picture.h"

// Owns a Little CMS transform (kept as the library's untyped handle, so that this header
// needs no lcms2.h).
struct ColourTransformDeleter {
    void operator()(void* transform) const;
};
using UniqueColourTransform = std::unique_ptr<void, ColourTransformDeleter>;

// Turns a CMYK photo's rows into red, green, blue: through the photo's CMYK colour profile
// when it has one (its result is then sRGB already), otherwise by the plain formula.
class CmykToRgb {
public:
    explicit CmykToRgb(const DecodedPhoto& photo);

    void ConvertRow(const BYTE* cmyk, int width, BYTE* rgb) const;
    bool UsesProfile() const { return m_transform != nullptr; }

private:
    UniqueColourTransform m_transform;
    bool m_inverted;
};

// Turns rows of 16-bit red, green, blue into 8-bit sRGB: through an RGB colour profile when
// one is given and usable, so that pictures of more than 8 bits are converted before they
// lose their low bits; otherwise only the low bits are dropped.
class DeepRgbToSrgb {
public:
    explicit DeepRgbToSrgb(const std::vector<BYTE>& profile);

    void ConvertRow(const uint16_t* rgb16, int width, BYTE* rgb) const;
    bool UsesProfile() const { return m_transform != nullptr; }
    // A profile was given but could not be used.
    bool ProfileUnreadable() const { return m_unreadable; }

private:
    UniqueColourTransform m_transform;
    bool m_unreadable = false;
};

enum class ProfileResult { None, Converted, OtherColourSpace, Unreadable };

// Converts pictures to sRGB. It keeps the transform of the last profile it met: the photos
// of one camera carry the same profile, and making a transform takes longer than converting
// a screen-sized picture with it.
class SrgbConverter {
public:
    // Converts the pixels from the colour space of an RGB `profile` to sRGB in place. An
    // empty profile, one that cannot be read, or one of another colour space (a grey
    // profile) leaves the pixels unchanged.
    ProfileResult Convert(const std::vector<BYTE>& profile, RgbPicture* picture);

private:
    std::vector<BYTE> m_profile;  // the last profile met
    ProfileResult m_result = ProfileResult::None;  // what it gave
    UniqueColourTransform m_transform;  // its transform, when it has one
    std::vector<BYTE> m_row;
};

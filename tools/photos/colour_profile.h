#pragma once
#include <windows.h>

#include <vector>

#include "tools/photos/decoded_photo.h"
#include "tools/photos/rgb_picture.h"

// Turns a CMYK photo's rows into red, green, blue: through the photo's CMYK colour profile
// when it has one (its result is then sRGB already), otherwise by the plain formula.
class CmykToRgb {
public:
    explicit CmykToRgb(const DecodedPhoto& photo);
    ~CmykToRgb();
    CmykToRgb(const CmykToRgb&) = delete;
    CmykToRgb& operator=(const CmykToRgb&) = delete;

    void ConvertRow(const BYTE* cmyk, int width, BYTE* rgb) const;
    bool UsesProfile() const { return m_transform != nullptr; }

private:
    void* m_transform;
    bool m_inverted;
};

enum class ProfileResult { None, Converted, OtherColourSpace, Unreadable };

// Converts pictures to sRGB. It keeps the transform of the last profile it met: the photos
// of one camera carry the same profile, and making a transform takes longer than converting
// a screen-sized picture with it.
class SrgbConverter {
public:
    SrgbConverter() = default;
    ~SrgbConverter();
    SrgbConverter(const SrgbConverter&) = delete;
    SrgbConverter& operator=(const SrgbConverter&) = delete;

    // Converts the pixels from the colour space of an RGB `profile` to sRGB in place. An
    // empty profile, one that cannot be read, or one of another colour space (a grey
    // profile) leaves the pixels unchanged.
    ProfileResult Convert(const std::vector<BYTE>& profile, RgbPicture* picture);

private:
    std::vector<BYTE> m_profile;  // the last profile met
    ProfileResult m_result = ProfileResult::None;  // what it gave
    void* m_transform = nullptr;  // its transform, when it has one
    std::vector<BYTE> m_row;
};

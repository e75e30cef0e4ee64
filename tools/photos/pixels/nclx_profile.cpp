#include "tools/photos/pixels/nclx_profile.h"

#include <lcms2.h>

#include <cmath>
#include <memory>

namespace {
// H.273 transfer characteristics with a plain power curve. Every other code gets sRGB's
// curve: cameras and encoders that write the video codes (BT.709, BT.601, BT.2020) mean the
// picture to be shown as an sRGB one, as every viewer shows it.
constexpr int kGamma22 = 4, kGamma28 = 5, kLinear = 8;

bool HasPowerCurve(int transfer) { return transfer == kGamma22 || transfer == kGamma28 || transfer == kLinear; }

bool Near(float value, double expected) { return std::fabs(value - expected) < 0.002; }

bool HasSrgbPrimaries(const NclxColours& c) {
    return Near(c.redX, 0.64) && Near(c.redY, 0.33) && Near(c.greenX, 0.30) && Near(c.greenY, 0.60) &&
           Near(c.blueX, 0.15) && Near(c.blueY, 0.06) && Near(c.whiteX, 0.3127) && Near(c.whiteY, 0.3290);
}

bool Plausible(float x, float y) { return x > 0 && x < 1 && y > 0 && y < 1 && x + y <= 1; }

struct CurveFree {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
struct ProfileClose {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};

std::unique_ptr<cmsToneCurve, CurveFree> TransferCurve(int transfer) {
    if (HasPowerCurve(transfer)) {
        const cmsFloat64Number gamma[1] = {transfer == kGamma22 ? 2.2 : transfer == kGamma28 ? 2.8 : 1.0};
        return std::unique_ptr<cmsToneCurve, CurveFree>(cmsBuildParametricToneCurve(nullptr, 1, gamma));
    }
    const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return std::unique_ptr<cmsToneCurve, CurveFree>(cmsBuildParametricToneCurve(nullptr, 4, srgb));
}
}

std::vector<BYTE> NclxIccProfile(const NclxColours& c) {
    if (!HasPowerCurve(c.transfer) && HasSrgbPrimaries(c)) return {};
    if (!Plausible(c.redX, c.redY) || !Plausible(c.greenX, c.greenY) || !Plausible(c.blueX, c.blueY) ||
        !Plausible(c.whiteX, c.whiteY))
        return {};
    const cmsCIExyY white = {c.whiteX, c.whiteY, 1.0};
    const cmsCIExyYTRIPLE primaries = {{c.redX, c.redY, 1.0}, {c.greenX, c.greenY, 1.0}, {c.blueX, c.blueY, 1.0}};
    const auto curve = TransferCurve(c.transfer);
    if (!curve) return {};
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    const std::unique_ptr<void, ProfileClose> profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0) return {};
    std::vector<BYTE> bytes(size);
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size)) return {};
    return bytes;
}

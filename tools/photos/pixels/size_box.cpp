#include "tools/photos/pixels/size_box.h"

#include <cstdlib>

#include "saver/core/picture_budget.h"

namespace {
// ceil(side * eighths / 8), the size libjpeg's scaled decoding gives.
long long ScaledSide(int side, int eighths) { return (static_cast<long long>(side) * eighths + 7) / 8; }

// "About twice": the filter needs no more than 1.9 source pixels per target pixel to
// look as good as from the full picture.
bool Enough(long long scaled, int target) { return scaled * 10 >= static_cast<long long>(target) * 19; }

bool ParseSide(const std::string& text, int* side) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    *side = std::atoi(text.c_str());
    return *side >= 1 && *side <= kMaxPictureSide;
}
}

PictureSize FitInside(PictureSize picture, PictureSize box) {
    PictureSize fitted = DrawnSize(picture, box, FALSE);
    // A very long thin picture would truncate to nothing.
    if (fitted.width < 1) fitted.width = 1;
    if (fitted.height < 1) fitted.height = 1;
    return fitted;
}

PictureSize UprightSize(PictureSize stored, int orientation) {
    return orientation >= 5 && orientation <= 8 ? PictureSize{stored.height, stored.width} : stored;
}

PictureSize FitUprightInside(PictureSize stored, int orientation, PictureSize box) {
    return UprightSize(FitInside(UprightSize(stored, orientation), box), orientation);
}

int DecodeScaleEighths(PictureSize stored, PictureSize target) {
    for (int eighths = 1; eighths < 8; ++eighths)
        if (Enough(ScaledSide(stored.width, eighths), target.width) &&
            Enough(ScaledSide(stored.height, eighths), target.height))
            return eighths;
    return 8;
}

bool ParseBox(const std::string& text, PictureSize* box) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseSide(text.substr(0, x), &box->width) && ParseSide(text.substr(x + 1), &box->height);
}

#include "saver/core/picture_budget.h"

bool FitsPictureBudget(long long width, long long height, int channels, unsigned long long fileBytes) {
    if (width <= 0 || height <= 0 || channels <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    const unsigned long long bytes = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) *
                                     static_cast<unsigned long long>(channels);
    if (bytes > kMaxPictureBytes) return false;
    return bytes <= kAlwaysAllowedPictureBytes || bytes / kMaxPictureBytesPerFileByte <= fileBytes;
}

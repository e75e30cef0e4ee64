/*
 * Grants pixel memory in proportion to the file's size, with a floor of 8 MiB and a cap of 256
 * MiB.
 */
#include "saver/core/picture_budget.h"

unsigned long long PictureBudgetBytes(unsigned long long fileBytes) {
    // Reached from 4096 bytes on; returning here also keeps the multiplication below from
    // overflowing.
    if (fileBytes >= kMaxPictureBytes / kMaxPictureBytesPerFileByte) return kMaxPictureBytes;
    const unsigned long long heldByTheFile = (fileBytes + 1) * kMaxPictureBytesPerFileByte - 1;
    return heldByTheFile > kAlwaysAllowedPictureBytes ? heldByTheFile : kAlwaysAllowedPictureBytes;
}

bool FitsPictureBudget(long long width, long long height, int channels, unsigned long long fileBytes) {
    if (width <= 0 || height <= 0 || channels <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    // Cannot overflow: two sides of at most 65535 and an int channel count stay below 2^63.
    const unsigned long long bytes = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) *
                                     static_cast<unsigned long long>(channels);
    return bytes <= PictureBudgetBytes(fileBytes);
}

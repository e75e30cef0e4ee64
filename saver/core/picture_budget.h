#pragma once
#include <cstddef>

// How large a decoded picture may be, decided by every reader from a file's header before
// it allocates anything.

// Largest side and pixel area a picture may have in memory.
constexpr int kMaxPictureSide = 65535;
constexpr size_t kMaxPictureBytes = size_t(256) << 20;
// Any file may fill a screen of 32-bit pixels, however small it is.
constexpr unsigned long long kAlwaysAllowedPictureBytes = 8ull << 20;
// Beyond that, the most bytes of pixels one byte of a file can hold in any format read:
// deflate's 1032:1 on 1-bit rows expanded to four channels is the largest, about 33000.
constexpr unsigned long long kMaxPictureBytesPerFileByte = 1ull << 16;

// The most bytes of pixels a file of `fileBytes` may decode to.
unsigned long long PictureBudgetBytes(unsigned long long fileBytes);

// TRUE when a picture of `width` x `height` pixels of `channels` bytes each fits the
// absolute limit and the `fileBytes` it comes from can hold it.
bool FitsPictureBudget(long long width, long long height, int channels, unsigned long long fileBytes);

/*
 * Tests how large a picture may become in memory, given the size of its file. FitsPictureBudget
 * judges one picture by width, height and channels, while PictureBudgetBytes gives the number of
 * bytes a file may decode to. The first test probes the limits from both sides, and the second
 * checks that the two functions agree to the row.
 */
#include <gtest/gtest.h>

#include "saver/core/picture_budget.h"

namespace {

TEST(PictureBudget, WeighsPixelsTimesChannelsAgainstTheFileAndTheLimit) {
    // The static_asserts of this file make one file byte worth 65536 decoded bytes. The 4096 by
    // 4096 picture with 3 channels has 50331648 bytes and so needs a file of 768 bytes; 767 are
    // too few. In the overflow row the product is 17179344900, which cut to a signed 32-bit number
    // is -524284 and would seem to fit.
    const struct {
        const char* what;
        long long width, height;
        int channels;
        unsigned long long fileBytes;
        bool fits;
    } cases[] = {
        {"a screenful from a tiny file", 2048, 1024, 4, 10, true},
        {"one byte past a screenful from a tiny file", 2048 * 1024 * 4 + 1, 1, 1, 10, false},
        {"past a screenful with bytes that can hold it", 4096, 4096, 3, 4096ull * 4096 * 3 / kMaxPictureBytesPerFileByte,
         true},
        {"past a screenful with one byte too few", 4096, 4096, 3,
         4096ull * 4096 * 3 / kMaxPictureBytesPerFileByte - 1, false},
        {"channels count", 2048, 1024, 5, 10, false},
        {"the absolute limit", 16384, 16384, 1, 1ull << 40, true},
        {"past the absolute limit", 16384, 16384 + 1, 1, 1ull << 40, false},
        {"the widest side", kMaxPictureSide, 1, 1, 10, true},
        {"wider than any picture", kMaxPictureSide + 1, 1, 1, 1ull << 40, false},
        {"no width", 0, 10, 3, 1ull << 40, false},
        {"negative height", 10, -1, 3, 1ull << 40, false},
        {"no channels", 10, 10, 0, 1ull << 40, false},
        {"sides whose product overflows 32 bits", 65535, 65535, 4, ~0ull, false},
    };
    static_assert(kAlwaysAllowedPictureBytes == 2048ull * 1024 * 4, "the table's screenful");
    for (const auto& c : cases)
        EXPECT_EQ(FitsPictureBudget(c.width, c.height, c.channels, c.fileBytes), c.fits) << c.what;
}

TEST(PictureBudget, BytesAFileMayDecodeTo) {
    // Beyond the always allowed amount the budget is (file bytes + 1) * 65536 - 1, the largest
    // size whose rounded-down quotient by 65536 is still the file size. For 127 bytes that is
    // 8388607, just below the allowance, so the allowance counts. For 128 bytes it is 8454143. The
    // last rows show the cap that no file size lifts.
    const struct {
        unsigned long long fileBytes, budget;
    } cases[] = {
        {0, kAlwaysAllowedPictureBytes},
        {127, kAlwaysAllowedPictureBytes},
        {128, 129 * kMaxPictureBytesPerFileByte - 1},
        {1000, 1001 * kMaxPictureBytesPerFileByte - 1},
        {kMaxPictureBytes / kMaxPictureBytesPerFileByte - 1, kMaxPictureBytes - 1},
        {kMaxPictureBytes / kMaxPictureBytesPerFileByte, kMaxPictureBytes},
        {~0ull, kMaxPictureBytes},
    };
    static_assert(kAlwaysAllowedPictureBytes == 128 * kMaxPictureBytesPerFileByte, "the table's smallest files");
    for (const auto& c : cases) {
        // Ties the two functions together. For 128 bytes the budget of 8454143 holds 1031 rows of
        // 8192 bytes, and row 1032 would be over by a single byte.
        EXPECT_EQ(PictureBudgetBytes(c.fileBytes), c.budget) << c.fileBytes;
        // The tallest picture of 8192 columns that the budget holds fits, one row more does not.
        const long long width = 8192, height = static_cast<long long>(c.budget) / width;
        EXPECT_TRUE(FitsPictureBudget(width, height, 1, c.fileBytes)) << c.fileBytes;
        EXPECT_FALSE(FitsPictureBudget(width, height + 1, 1, c.fileBytes)) << c.fileBytes;
    }
}

}  // namespace

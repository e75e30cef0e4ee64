/*
 * Makes the BMP, JPEG and PNG writers fail in two ways and looks for the file afterwards. The
 * first object has a usable path but no picture, the second a picture but no folder to write into,
 * so each failure has a single cause.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "saver/imagelib/image.h"
#include "saver/imagelib/image_impl.h"
#include "tests/support/picture_fixtures.h"

namespace {

// A writer that cannot write, because it has no picture or no folder to write into, says
// so and leaves no file behind.
TEST(FailedWrite, LeavesNoFile) {
    const struct {
        int format;
        const char* extension;
        int width, height, bits;
    } cases[] = {
        {FORMAT_BMP, "bmp", 4, 4, 8},
        {FORMAT_JPG, "jpg", 8, 8, 24},
        {FORMAT_PNG, "png", 2, 2, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::string dir = TestFolder(std::string("failed-write-") + c.extension);
        const std::string empty = dir + "\\empty." + c.extension;
        const std::unique_ptr<CImageImpl> nothing = NewImageImpl(c.format, "");
        ASSERT_TRUE(nothing);
        EXPECT_FALSE(nothing->Write(empty.c_str()));
        // This value means the path cannot be found, so even an empty file left behind would fail
        // the check.
        EXPECT_EQ(::GetFileAttributesA(empty.c_str()), INVALID_FILE_ATTRIBUTES);

        const std::unique_ptr<CImageImpl> image = NewImageImpl(c.format, "");
        ASSERT_TRUE(image);
        // Must succeed, or the second half would only repeat the case without a picture.
        ASSERT_NE(image->Create(c.width, c.height, c.bits, -1), 0);
        const std::string nowhere = dir + "\\no\\such\\folder." + c.extension;
        EXPECT_FALSE(image->Write(nowhere.c_str()));
        EXPECT_EQ(::GetFileAttributesA(nowhere.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "saver/core/my_photos_status.h"

namespace {

TEST(MyPhotosStatusFile, ComesBackFromItsText) {
    MyPhotosStatusFile status;
    status.pictures = 50000;
    status.savedUtc = 133800000000000000ull;
    const std::string text = FormatMyPhotosStatusFile(status);
    EXPECT_EQ(text, "pixtool my photos 1\npictures=50000\nsaved=133800000000000000\n");
    EXPECT_LE(text.size(), kMaxMyPhotosStatusBytes);
    MyPhotosStatusFile back;
    ASSERT_TRUE(ParseMyPhotosStatusFile(text, &back));
    EXPECT_EQ(back.pictures, 50000u);
    EXPECT_EQ(back.savedUtc, 133800000000000000ull);
}

TEST(MyPhotosStatusFile, AnythingButAWholeFileIsRefused) {
    const char* const texts[] = {
        "",
        "pixtool my photos 1\n",
        "pixtool my photos 2\npictures=1\nsaved=2\n",
        "pixtool my photos 1\npictures=1\n",
        "pixtool my photos 1\npictures=1\nsaved=2",
        "pixtool my photos 1\npictures=1\nsaved=2\nmore\n",
        "pixtool my photos 1\nsaved=2\npictures=1\n",
        "pixtool my photos 1\npictures=\nsaved=2\n",
        "pixtool my photos 1\npictures=-1\nsaved=2\n",
        "pixtool my photos 1\npictures=4294967296\nsaved=2\n",
        "pixtool my photos 1\npictures=1\nsaved=99999999999999999999\n",
    };
    for (const char* text : texts) {
        MyPhotosStatusFile status;
        status.pictures = 9;
        EXPECT_FALSE(ParseMyPhotosStatusFile(text, &status)) << text;
        EXPECT_EQ(status.pictures, 9u);
    }
}

}  // namespace

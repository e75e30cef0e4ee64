#include <gtest/gtest.h>

#include <set>

#include "tools/photos/import/picture_names.h"

namespace {

TEST(PictureNames, NamesAfterTheSourceWithoutItsExtension) {
    EXPECT_EQ(PictureName(PictureStem("C:\\Photos\\IMG_0412.JPG"), 1), "IMG_0412.pix");
    EXPECT_EQ(PictureName(PictureStem("C:\\Photos\\holiday.2024.jpeg"), 1), "holiday.2024.pix");
    EXPECT_EQ(PictureName(PictureStem("C:\\Photos\\noextension"), 1), "noextension.pix");
    EXPECT_EQ(PictureName(PictureStem("C:\\Photos\\.jpg"), 1), ".jpg.pix");
    EXPECT_EQ(PictureName(PictureStem("C:\\Photos\\a.png"), 3), "a (3).pix");
    EXPECT_EQ(PictureName("Wednesday, 12 June 2024 15.30", 2), "Wednesday, 12 June 2024 15.30 (2).pix");
}

TEST(PictureNames, CollidingSourcesGetDistinctNamesInSourceOrder) {
    const std::vector<std::string> stems = {"a", "a", "A", "b"};
    const auto any = [](const std::string&, size_t) { return true; };
    EXPECT_EQ(AssignPictureNames(stems, any),
              (std::vector<std::string>{"a.pix", "a (2).pix", "A (3).pix", "b.pix"}));
}

TEST(PictureNames, NamesTakenByOtherFilesArePassedOver) {
    // In the destination, "a.pix" belongs to another source and "b.pix" to the second source.
    const std::vector<std::string> stems = {"a", "b"};
    std::set<std::pair<std::string, size_t>> asked;
    const auto usable = [&](const std::string& name, size_t index) {
        asked.insert({name, index});
        if (name == "a.pix") return false;
        return name != "b.pix" || index == 1;
    };
    EXPECT_EQ(AssignPictureNames(stems, usable), (std::vector<std::string>{"a (2).pix", "b.pix"}));
    EXPECT_TRUE(asked.count({"a.pix", 0}));
}

}  // namespace

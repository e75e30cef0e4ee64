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
    // The text after the last dot survives, because PictureName does not cut an extension; that is
    // left to PictureStem.
    EXPECT_EQ(PictureName("Wednesday, 12 June 2024 15.30", 2), "Wednesday, 12 June 2024 15.30 (2).pix");
}

TEST(PictureNames, CollidingSourcesGetDistinctNamesInSourceOrder) {
    const std::vector<std::string> stems = {"a", "a", "A", "b"};
    const auto any = [](const std::string&, size_t) { return true; };
    EXPECT_EQ(AssignPictureNames(stems, {}, any),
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
    EXPECT_EQ(AssignPictureNames(stems, {}, usable), (std::vector<std::string>{"a (2).pix", "b.pix"}));
    EXPECT_TRUE(asked.count({"a.pix", 0}));
}

TEST(PictureNames, ASourceKeepsTheNameOfThePictureItHas) {
    // "a.pix" was removed with its photo; the third source's picture is "a (3).pix".
    const std::vector<std::string> stems = {"a", "a", "a"};
    const auto usable = [](const std::string& name, size_t index) { return name != "a (3).pix" || index == 2; };
    EXPECT_EQ(AssignPictureNames(stems, {"", "", "a (3).pix"}, usable),
              (std::vector<std::string>{"a.pix", "a (2).pix", "a (3).pix"}));
    // Its name refused (the file there is no longer its picture), it takes the first free one.
    EXPECT_EQ(AssignPictureNames({"a", "a"}, {"", "a (3).pix"}, usable), (std::vector<std::string>{"a.pix", "a (2).pix"}));
    // A preferred name another source of the run took already is not given twice.
    EXPECT_EQ(AssignPictureNames({"a", "a"}, {"a.pix", "a.pix"}, [](const std::string&, size_t) { return true; }),
              (std::vector<std::string>{"a.pix", "a (2).pix"}));
}

TEST(PictureNames, ThousandsOfOneNameTakeTimeInProportion) {
    const std::vector<std::string> stems(20000, "IMG_0001");
    size_t asked = 0;
    const auto usable = [&](const std::string&, size_t) { return ++asked, true; };
    const std::vector<std::string> names = AssignPictureNames(stems, {}, usable);
    EXPECT_EQ(names.back(), "IMG_0001 (20000).pix");
    EXPECT_EQ(asked, stems.size());
}

}  // namespace

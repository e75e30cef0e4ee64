#include <gtest/gtest.h>

#include "tools/photos/import/passed_over.h"

namespace {

TEST(PassedOver, NamesOfPictureFormatsInAnyLetterCase) {
    for (const char* name : {"a.jpg", "B.JPEG", "c.Jpe", "d.jfif", "e.PNG", "f.gif", "g.bmp", "h.pix", "IMG_1.HEIC",
                             "i.heif", "j.HIF", "k.avif", "l.WebP", "two.dots.jpg"})
        EXPECT_TRUE(HasPictureExtension(name)) << name;
    // The last dot decides, so "a.jpg.txt" is a text file, and a name that merely starts with its
    // dot, like ".jpg", has no extension.
    for (const char* name : {"a.mov", "IMG_1.AAE", "jpg", ".jpg", "notes.txt", "a.jpg.txt", "README", "a.tif"})
        EXPECT_FALSE(HasPictureExtension(name)) << name;
}

TEST(PassedOver, SummaryCountsEachExtensionAsFirstSpelled) {
    PassedOverFiles files;
    EXPECT_EQ(files.SummaryLine(), "");
    files.Add("IMG_0001.AAE");
    EXPECT_EQ(files.SummaryLine(), "passed over 1 file that is not a picture: 1 .AAE");
    // One of the 35 is spelled ".mov", but ".MOV" came first and names the group.
    for (int i = 0; i < 35; ++i) files.Add("IMG_" + std::to_string(i) + (i == 3 ? ".mov" : ".MOV"));
    files.Add("IMG_0002.aae");
    files.Add("Makefile");
    files.Add("a.txt");
    // 1 + 35 + 1 + 1 + 1 files. The line lists larger groups first.
    EXPECT_EQ(files.Count(), 39);
    EXPECT_EQ(files.SummaryLine(),
              "passed over 39 files that are not pictures: 35 .MOV, 2 .AAE, 1 .txt, 1 without extension");
}

}  // namespace

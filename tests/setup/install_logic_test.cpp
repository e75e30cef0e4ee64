#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "setup/image_list.h"
#include "setup/install_values.h"
#include "setup/tool_files.h"

namespace {

std::vector<std::string> Names(const std::vector<CString>& pictures) {
    std::vector<std::string> names;
    for (const CString& name : pictures) names.push_back(name.str());
    return names;
}

// `what` is both the failure message and, through the name generator below, the test name, so two
// cases must still differ once punctuation has become underscores.
struct ListCase {
    const char* what;
    const char* text;
    const char* productKey;
    const char* saverFile;
    const char* pictureDir;
    std::vector<std::string> pictures;
};

class ImageListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(ImageListTable, ReadsTheLines) {
    const ListCase& c = GetParam();
    const ImageList list = ParseImageList(c.text);
    EXPECT_EQ(list.productKey.str(), c.productKey) << c.what;
    EXPECT_EQ(list.saverFile.str(), c.saverFile) << c.what;
    EXPECT_EQ(list.pictureDir.str(), c.pictureDir) << c.what;
    EXPECT_EQ(Names(list.pictures), c.pictures) << c.what;
}

// A refused saver name leaves its field empty and reading goes on, while a refused picture drops
// out of the list; an empty picture line stays as an empty name. A carriage return is stripped at
// the end of a line, but inside a name it makes the name unacceptable.
INSTANTIATE_TEST_SUITE_P(
    Lists, ImageListTable,
    ::testing::Values(
        ListCase{"crlf lines", "Key\r\nSaver.SCR\r\nDir\r\na.pix\r\nb c.pix\r\n", "Key", "Saver.SCR", "Dir",
                 {"a.pix", "b c.pix"}},
        ListCase{"lf lines, no final break", "Key\nSaver.SCR\nDir\na.pix\nb.pix", "Key", "Saver.SCR", "Dir",
                 {"a.pix", "b.pix"}},
        ListCase{"three lines only", "Key\r\nSaver.SCR\r\nDir\r\n", "Key", "Saver.SCR", "Dir", {}},
        ListCase{"one line", "Key", "Key", "", "", {}},
        ListCase{"empty file", "", "", "", "", {}},
        ListCase{"empty picture line kept", "K\nS.SCR\nD\na.pix\n\nb.pix\n", "K", "S.SCR", "D",
                 {"a.pix", "", "b.pix"}},
        ListCase{"names leaving the folder dropped",
                 "K\nS.SCR\nD\n..\\up.pix\nC:\\abs.pix\nsub/x.pix\n..\n.\nok.pix\nd:x.pix\n", "K", "S.SCR", "D",
                 {"ok.pix"}},
        ListCase{"saver path refused", "K\n..\\..\\evil.SCR\nD\na.pix\n", "K", "", "D", {"a.pix"}},
        ListCase{"control character refused", "K\nS.SCR\nD\nbad\x01.pix\ngood.pix\n", "K", "S.SCR", "D",
                 {"good.pix"}},
        ListCase{"carriage return inside a name refused", "K\nS.SCR\nD\na\rb.pix\n", "K", "S.SCR", "D", {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        std::string name;
        // gtest accepts letters, digits and underscores here, so "lf lines, no final break"
        // becomes lf_lines__no_final_break. The cast keeps isalnum defined for negative char
        // values.
        for (const char* ch = info.param.what; *ch; ++ch)
            name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
        return name;
    });

TEST(ImageList, RefusesNamesTooLongForAPath) {
    // MAX_PATH counts the terminating null: 260 letters are refused, 259 still fit.
    const std::string longName(MAX_PATH, 'x');
    EXPECT_FALSE(IsPlainFileName(longName.c_str()));
    EXPECT_TRUE(IsPlainFileName(std::string(MAX_PATH - 1, 'x').c_str()));
}

TEST(FilesValue, EveryPathIsFollowedByTheSeparator) {
    EXPECT_EQ(BuildFilesValue("C:\\WIN\\Orin_Pix", {"a.pix", "b c.pix"}).str(),
              "C:\\WIN\\Orin_Pix\\a.pix|C:\\WIN\\Orin_Pix\\b c.pix|");
    EXPECT_EQ(BuildFilesValue("C:\\WIN\\Orin_Pix", {}).str(), "");
}

TEST(FilesValue, LongListsAreKeptWhole) {
    std::vector<CString> pictures;
    // The letters repeat after 26 names, so the exact length below also shows that duplicates are
    // kept.
    for (int i = 0; i < 60; ++i) pictures.push_back(CString(std::string(100, 'a' + i % 26) + ".pix"));
    const std::string value = BuildFilesValue("C:\\windows\\Orin_Pix", pictures).str();
    ASSERT_GT(value.size(), 4095u);
    // Folder and backslash take 20 characters, a name 104 and the separator 1, so 60 entries make
    // 7500.
    EXPECT_EQ(value.size(), 60u * (std::string("C:\\windows\\Orin_Pix\\").size() + 104 + 1));
    EXPECT_EQ(value.back(), '|');
}

TEST(SettingsKey, NamesTheSaversSectionBelowTheProduct) {
    EXPECT_EQ(SaverSettingsKeyPath("Pictavo Velorin Screen Saver").str(),
              "Software\\Tarvel Software\\Pictavo Velorin Screen Saver\\Pictavo Images Screen Saver");
}

TEST(ScreenSaverEntry, ShortPathWhenThereIsOneElseTheFullPath) {
    EXPECT_EQ(ScreenSaverIniValue("C:\\windows\\Pictavo Velorin.SCR", "C:\\windows\\PICT~DUY.SCR").str(),
              "C:\\windows\\PICT~DUY.SCR");
    EXPECT_EQ(ScreenSaverIniValue("C:\\windows\\Pictavo Velorin.SCR", "").str(), "C:\\windows\\Pictavo Velorin.SCR");
}

TEST(ToolFiles, ThePhotoToolAndEveryDllInAnyCase) {
    struct Case {
        const char* name;
        BOOL tool;
    } const cases[] = {
        {"pixtool.exe", TRUE},   {"PIXTOOL.EXE", TRUE},    {"libheif.dll", TRUE},     {"avcodec-59.dll", TRUE},
        {"AVUTIL-57.DLL", TRUE}, {".dll", FALSE},          {"dll", FALSE},            {"libheif.dll.txt", FALSE},
        {"pixtool.exe.bak", FALSE}, {"Images.scr", FALSE}, {"images.lst", FALSE},     {"..\\evil.dll", FALSE},
        {"sub/x.dll", FALSE},    {"pixtool2.exe", FALSE},
    };
    for (const Case& c : cases) EXPECT_EQ(IsToolFileName(c.name), c.tool) << c.name;
}

}  // namespace

#include <gtest/gtest.h>

#include <windows.h>

#include "framework/code_page_text.h"

namespace {

// The programs run in UTF-8, as their manifests say; so does this test program.
TEST(CodePageText, ProgramsRunInUtf8) { EXPECT_EQ(::GetACP(), static_cast<UINT>(CP_UTF8)); }

TEST(CodePageText, FoldsLetterCaseInEveryScript) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"IMG_0412.JPG", "img_0412.jpg"},
        {"\xc5\x81UKASZ", "\xc5\x82ukasz"},                                     // ŁUKASZ
        {"\xce\xa6\xce\xa9\xce\xa4\xce\x9f", "\xcf\x86\xcf\x89\xcf\x84\xce\xbf"},  // ΦΩΤΟ
        {"\xd0\xa4\xd0\x9e\xd0\xa2\xd0\x9e", "\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe"},  // ФОТО
        {"\xe5\x86\x99\xe7\x9c\x9f.JPG", "\xe5\x86\x99\xe7\x9c\x9f.jpg"},          // 写真 has no case
        {"\xf0\x9f\x8c\x85 Sunrise", "\xf0\x9f\x8c\x85 sunrise"},                 // an emoji passes
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}

TEST(CodePageText, CountsAndCutsWholeCharacters) {
    const std::string photo = "\xe5\x86\x99\xe7\x9c\x9f.jpg";  // 写真.jpg: ten bytes, six characters
    EXPECT_EQ(CharacterCount(photo), 6u);
    EXPECT_EQ(LeftCharacters(photo, 1), "\xe5\x86\x99");
    EXPECT_EQ(LeftCharacters(photo, 2), "\xe5\x86\x99\xe7\x9c\x9f");
    EXPECT_EQ(LeftCharacters(photo, 6), photo);
    EXPECT_EQ(LeftCharacters(photo, 60), photo);
    EXPECT_EQ(LeftCharacters(photo, 0), "");
    // A character beyond the basic plane is two halves that stay together.
    const std::string sunrise = "\xf0\x9f\x8c\x85x";
    EXPECT_EQ(CharacterCount(sunrise), 3u);
    EXPECT_EQ(LeftCharacters(sunrise, 1), "");
    EXPECT_EQ(LeftCharacters(sunrise, 2), "\xf0\x9f\x8c\x85");
}

TEST(CodePageText, TextOfAnEarlierBuildIsReadInTheSystemsCodePage) {
    EXPECT_EQ(FromLegacyCodePage("C:\\Caf\xe9.jpg"), "C:\\Caf\xc3\xa9.jpg");  // the system's is 1252 here
    EXPECT_EQ(FromLegacyCodePage("C:\\Caf\xc3\xa9.jpg"), "C:\\Caf\xc3\xa9.jpg");
    EXPECT_EQ(FromLegacyCodePage("plain"), "plain");
}

}  // namespace

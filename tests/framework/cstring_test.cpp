/*
 * Covers the string class at its edges: slices and searches outside the text, case changes, long
 * formatted text, direct buffer access and a missing resource.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/cstring.h"

namespace {

TEST(CStringTest, SlicesClampToTheText) {
    const CString text("D:\\Pics\\photo01.pix");
    EXPECT_EQ(text.Left(2), "D:");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Left(100), text);
    // "D:\Pics\" takes eight characters, indexes 0 to 7, so the file name starts at 8.
    EXPECT_EQ(text.Mid(8), "photo01.pix");
    EXPECT_EQ(text.Mid(8, 5), "photo");
    EXPECT_EQ(text.Mid(100), "");
    // A negative start counts as 0 and leaves the length of 2 as it is.
    EXPECT_EQ(text.Mid(-3, 2), "D:");
}

TEST(CStringTest, SearchesReturnMinusOneWhenNothingIsFound) {
    const CString text("a|b|c|");
    EXPECT_EQ(text.Find('|'), 1);
    // The search begins at index 2, past the bar at 1, and the result still counts from the start
    // of the text.
    EXPECT_EQ(text.Find('|', 2), 3);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(text.Find("b|"), 2);
    EXPECT_EQ(text.Find("b|", 3), -1);
    EXPECT_EQ(text.Find('|', 99), -1);
    EXPECT_EQ(text.ReverseFind('|'), 5);
    EXPECT_EQ(CString("abc").ReverseFind('.'), -1);
}

TEST(CStringTest, CaseOperationsTouchAsciiLettersOnly) {
    CString text("Photo.PIX \xE9");
    text.MakeLower();
    // The byte above 127 must come through unchanged.
    EXPECT_EQ(text, "photo.pix \xE9");
    EXPECT_EQ(CString("jpg").CompareNoCase("JPG"), 0);
    EXPECT_LT(CString("BMP").CompareNoCase("gif"), 0);
    EXPECT_GT(CString("png").CompareNoCase("JPG"), 0);
    EXPECT_LT(CString("ab").CompareNoCase("abc"), 0);
}

TEST(CStringTest, FormatHasNoLengthLimit) {
    CString text;
    text.Format("%d-%s", 42, std::string(5000, 'x').c_str());
    // "42-" and 5000 letters make 5003 characters.
    EXPECT_EQ(text.GetLength(), 5003);
    EXPECT_EQ(text.Left(3), "42-");
}

TEST(CStringTest, BufferAccessTrimsAtTheTerminator) {
    CString text;
    char* buffer = text.GetBuffer(10);
    std::strcpy(buffer, "abc");
    // Without a length given, the text is measured up to the terminator, so 3 of the 10 reserved
    // characters remain.
    text.ReleaseBuffer();
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text.GetLength(), 3);
}

TEST(CStringTest, LoadsAMissingResourceAsEmpty) {
    // The old text is there to show that a failed load clears it.
    CString text("old");
    EXPECT_FALSE(text.LoadString(4711));
    EXPECT_TRUE(text.IsEmpty());
}

}  // namespace

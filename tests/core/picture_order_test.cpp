#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "saver/core/picture_order.h"

namespace {

const CString kFiles = "C:\\P.pix|C:\\Q.pix|C:\\R.pix|";

struct ListCase {
    const char* what;
    CString files;
    CString current;
    CString expected;
};

const ListCase kListCases[] = {
    {"P is followed by Q", kFiles, "C:\\P.pix", "C:\\Q.pix"},
    {"Q is followed by R", kFiles, "C:\\Q.pix", "C:\\R.pix"},
    {"R wraps to P", kFiles, "C:\\R.pix", "C:\\P.pix"},
    {"an unknown path starts at P", kFiles, "C:\\S.pix", "C:\\P.pix"},
    {"an empty current file starts at P", kFiles, "", "C:\\P.pix"},
    {"the search is case-sensitive", kFiles, "c:\\p.pix", "C:\\P.pix"},
    {"a substring finds the first occurrence", "C:\\x.pix2|C:\\x.pix|", "C:\\x.pix", "C:\\x.pix"},
    {"a last path without separator stays", "C:\\P.pix|C:\\Q.pix", "C:\\Q.pix", "C:\\Q.pix"},
    {"a list without any separator stays on its one path", "C:\\P.pix", "C:\\P.pix", "C:\\P.pix"},
    {"a list without separators gives itself", "C:\\P.pix", "C:\\other.pix", "C:\\P.pix"},
    {"an empty list gives an empty path", "", "C:\\P.pix", ""},
    {"an empty list and no current file", "", "", ""},
    {"a list of separators only", "|||", "C:\\P.pix", ""},
};

TEST(PictureOrder, NextListEntryTable) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NextListEntry(c.files, c.current), c.expected);
    }
}

TEST(PictureOrder, FirstListEntry) {
    EXPECT_EQ(FirstListEntry(kFiles), "C:\\P.pix");
    EXPECT_EQ(FirstListEntry("C:\\only.pix"), "C:\\only.pix");
    EXPECT_EQ(FirstListEntry(""), "");
}

TEST(PictureOrder, ListContainsIsASubstringSearch) {
    EXPECT_TRUE(ListContains(kFiles, "C:\\Q.pix"));
    EXPECT_TRUE(ListContains(kFiles, "Q.pix|C"));
    EXPECT_FALSE(ListContains(kFiles, "c:\\q.pix"));
    EXPECT_FALSE(ListContains(kFiles, ""));
    EXPECT_FALSE(ListContains("", "C:\\Q.pix"));
}

TEST(PictureOrder, NameOfPath) {
    EXPECT_EQ(NameOfPath("C:\\Pics\\a.pix"), "a.pix");
    EXPECT_EQ(NameOfPath("a.pix"), "a.pix");
    EXPECT_EQ(NameOfPath("C:\\Pics\\"), "");
    EXPECT_EQ(NameOfPath(""), "");
}

int ByteOrder(const CString& a, const CString& b) { return std::strcmp(a, b); }

int NoDraw() {
    ADD_FAILURE() << "the alphabetical order draws no random number";
    return 0;
}

// Walks the folder the way successive changes do, from an empty current name.
std::vector<CString> AlphabeticalWalk(const std::vector<CString>& entries, int steps) {
    std::vector<CString> seen;
    CString current;
    for (int i = 0; i < steps; ++i) {
        current = NextFolderPicture(entries, current, ORDER_ALPHABETICAL, ByteOrder, NoDraw);
        seen.push_back(current);
    }
    return seen;
}

TEST(PictureOrder, AlphabeticalWrapsWhateverTheEnumerationOrder) {
    const std::vector<CString> entries = {".", "..", "b.pix", "a.pix", "c.pix"};
    EXPECT_EQ(AlphabeticalWalk(entries, 5), (std::vector<CString>{"a.pix", "b.pix", "c.pix", "a.pix", "b.pix"}));
}

TEST(PictureOrder, AlphabeticalSkipsOtherEntries) {
    const std::vector<CString> entries = {"b.pix", "notes.txt", "a.pix", "zz", "c.jpg"};
    EXPECT_EQ(NextFolderPicture(entries, "a.pix", ORDER_ALPHABETICAL, ByteOrder, NoDraw), "b.pix");
    EXPECT_EQ(NextFolderPicture(entries, "b.pix", ORDER_ALPHABETICAL, ByteOrder, NoDraw), "a.pix");
}

TEST(PictureOrder, AnUnknownNameContinuesAfterTheLastEntry) {
    // The reference becomes the last entry of the folder, whatever its kind.
    const std::vector<CString> entries = {"a.pix", "c.pix", "e.pix", "d.txt"};
    EXPECT_EQ(ReferenceName(entries, "gone.pix"), "d.txt");
    EXPECT_EQ(NextFolderPicture(entries, "gone.pix", ORDER_ALPHABETICAL, ByteOrder, NoDraw), "e.pix");
    EXPECT_EQ(ReferenceName(entries, "c.pix"), "c.pix");
}

TEST(PictureOrder, TheCurrentNameMatchesExactly) {
    const std::vector<CString> entries = {"A.pix", "b.pix", "z.pix"};
    EXPECT_EQ(ReferenceName(entries, "a.pix"), "z.pix");
}

TEST(PictureOrder, AFolderWithoutPicturesGivesNothing) {
    EXPECT_EQ(NextFolderPicture({".", "..", "x.txt"}, "a.pix", ORDER_ALPHABETICAL, ByteOrder, NoDraw), "");
    EXPECT_EQ(NextFolderPicture({}, "", ORDER_RANDOM, ByteOrder, NoDraw), "");
}

TEST(PictureOrder, RandomWithOnePictureAlwaysTakesItWithoutDrawing) {
    const std::vector<CString> entries = {".", "..", "only.pix", "readme.txt"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(NextFolderPicture(entries, "only.pix", ORDER_RANDOM, ByteOrder, NoDraw), "only.pix");
}

TEST(PictureOrder, RandomDrawsPickInEnumerationOrder) {
    const std::vector<CString> entries = {"..", "c.pix", "x.txt", "a.pix", "b.pix"};
    const struct {
        int r;
        const char* expected;
    } cases[] = {{0, "c.pix"}, {10922, "c.pix"}, {10923, "a.pix"}, {21845, "b.pix"}, {32766, "b.pix"}, {32767, "b.pix"}};
    for (const auto& c : cases) {
        int draws = 0;
        const CString picked = NextFolderPicture(entries, "a.pix", ORDER_RANDOM, ByteOrder, [&] {
            ++draws;
            return c.r;
        });
        EXPECT_EQ(picked, c.expected) << c.r;
        EXPECT_EQ(draws, 1);
    }
}

TEST(PictureOrder, PickRandomIndexTable) {
    EXPECT_EQ(PickRandom(0, 5), 0);
    EXPECT_EQ(PickRandom(1, 32767), 0);
    EXPECT_EQ(PickRandom(2, 16383), 0);
    EXPECT_EQ(PickRandom(2, 16384), 1);
    EXPECT_EQ(PickRandom(3, 32767), 2);  // k = count moves past the last picture: the last is taken
    EXPECT_EQ(PickRandom(10000, 32767), 9999);
    EXPECT_EQ(PickRandom(1000000, 32766), 999969);
}

}  // namespace

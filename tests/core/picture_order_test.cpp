/*
 * Tests how the next picture is chosen: from a list of paths separated by '|', by name within a
 * folder, or at random. For the folder, the tests join the functions into one chain in
 * NextInByteOrder: SortedPictures orders the indices, ReferenceName decides which name to continue
 * from, and NextAlphabetical finds the first picture after it or wraps around. Pictures are
 * handled as indices and compared through callbacks, so the tests can choose byte order or an
 * order that ignores case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "saver/core/picture_order.h"

namespace {

const CString kFiles = "C:\\P.pix|C:\\Q.pix|C:\\R.pix|";

// One call of NextListEntry: the list, the path shown now and the path that should follow.
struct ListCase {
    const char* what;
    CString files;
    CString current;
    CString expected;
};

// The current path is looked up as plain text, and the entry after the next separator is taken.
// "C:\x.pix" is first found inside "C:\x.pix2", so the entry that follows is "C:\x.pix" itself. If
// no separator follows the match, the same path is returned. If there is no match, the choice is
// the first entry.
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

// A list and a position made of one character almost throughout: a plain search of the
// list compares about 4 * 10^10 bytes.
TEST(PictureOrder, AListBuiltAgainstTheSearchIsSearchedQuickly) {
    const std::string list = std::string(2000000, 'a') + "|C:\\P.pix|";
    const CString files(list);
    const CString absent(std::string(20000, 'a') + "b");
    // The sought path does not occur, so the answer is the first entry, here the two million
    // letters before the separator.
    EXPECT_EQ(NextListEntry(files, absent), CString(std::string(2000000, 'a')));
    EXPECT_FALSE(ListContains(files, absent));
}

TEST(PictureOrder, FirstListEntry) {
    EXPECT_EQ(FirstListEntry(kFiles), "C:\\P.pix");
    EXPECT_EQ(FirstListEntry("C:\\only.pix"), "C:\\only.pix");
    EXPECT_EQ(FirstListEntry(""), "");
}

TEST(PictureOrder, ListContainsIsASubstringSearch) {
    EXPECT_TRUE(ListContains(kFiles, "C:\\Q.pix"));
    // The search does not stop at separators, so a text that spans two entries counts as
    // contained.
    EXPECT_TRUE(ListContains(kFiles, "Q.pix|C"));
    EXPECT_FALSE(ListContains(kFiles, "c:\\q.pix"));
    // Every text contains the empty one, but here it must count as absent, so that no current file
    // is not taken for a position in the list.
    EXPECT_FALSE(ListContains(kFiles, ""));
    EXPECT_FALSE(ListContains("", "C:\\Q.pix"));
}

TEST(PictureOrder, NameOfPath) {
    EXPECT_EQ(NameOfPath("C:\\Pics\\a.pix"), "a.pix");
    EXPECT_EQ(NameOfPath("a.pix"), "a.pix");
    // A path that ends in a backslash has no name after it.
    EXPECT_EQ(NameOfPath("C:\\Pics\\"), "");
    EXPECT_EQ(NameOfPath(""), "");
}

// The alphabetical choice in a folder listed as `entries`, names compared byte by byte.
CString NextInByteOrder(const std::vector<CString>& entries, const CString& current) {
    std::vector<CString> pictures;
    for (const CString& entry : entries) {
        if (IsPictureFileName(entry)) pictures.push_back(entry);
    }
    const bool currentIsPicture = std::find(pictures.begin(), pictures.end(), current) != pictures.end();
    // The fallback is the last of all the entries, not the last picture, so it may be a text file
    // or a folder.
    const CString reference = ReferenceName(currentIsPicture, entries.empty() ? CString() : entries.back(), current);
    // The callback receives indices into the pictures, and the result lists those indices in name
    // order.
    const std::vector<int> sorted = SortedPictures(static_cast<int>(pictures.size()), [&](int a, int b) {
        return std::strcmp(pictures[static_cast<size_t>(a)], pictures[static_cast<size_t>(b)]) < 0;
    });
    // The callback gives the sign of picture against reference. The first picture in sorted order
    // with a positive sign is next, and if there is none the first of the order is. A negative
    // result means that there are no pictures.
    const int next = NextAlphabetical(
        sorted, [&](int picture) { return std::strcmp(pictures[static_cast<size_t>(picture)], reference); });
    return next < 0 ? CString() : pictures[static_cast<size_t>(next)];
}

// Walks the folder the way successive changes do, from an empty current name.
std::vector<CString> AlphabeticalWalk(const std::vector<CString>& entries, int steps) {
    std::vector<CString> seen;
    CString current;
    for (int i = 0; i < steps; ++i) {
        current = NextInByteOrder(entries, current);
        seen.push_back(current);
    }
    return seen;
}

TEST(PictureOrder, AlphabeticalWrapsWhateverTheEnumerationOrder) {
    const std::vector<CString> entries = {".", "..", "b.pix", "a.pix", "c.pix"};
    // The empty starting name is no picture, so the walk continues from the last entry, c.pix.
    // Nothing sorts after it, and the choice wraps to a.pix.
    EXPECT_EQ(AlphabeticalWalk(entries, 5), (std::vector<CString>{"a.pix", "b.pix", "c.pix", "a.pix", "b.pix"}));
}

TEST(PictureOrder, AlphabeticalSkipsOtherEntries) {
    const std::vector<CString> entries = {"b.pix", "notes.txt", "a.pix", "zz", "c.jpg"};
    EXPECT_EQ(NextInByteOrder(entries, "a.pix"), "b.pix");
    // Nothing after b.pix is accepted: "c.jpg" and "zz" sort later but do not count as pictures.
    EXPECT_EQ(NextInByteOrder(entries, "b.pix"), "a.pix");
}

TEST(PictureOrder, AlphabeticalTakesTheEarliestOfEqualNames) {
    // Names the comparison cannot tell apart: the first in enumeration order wins.
    const std::vector<CString> pictures = {"x", "B", "b", "A", "a"};
    auto lower = [](CString text) {
        text.MakeLower();
        return text;
    };
    auto name = [&](int picture) { return lower(pictures[static_cast<size_t>(picture)]); };
    const std::vector<int> sorted =
        SortedPictures(5, [&](int a, int b) { return std::strcmp(name(a), name(b)) < 0; });
    // With case ignored, A and a at 3 and 4 are equal, as are B and b at 1 and 2. Equal names keep
    // their enumeration order.
    EXPECT_EQ(sorted, (std::vector<int>{3, 4, 1, 2, 0}));
    // Names equal to the reference are passed over together, so "a" leads to B at index 1 and not
    // to the second a. That leaves the later one of two equal names out of the walk.
    const struct {
        const char* reference;
        int next;
    } cases[] = {{"a", 1}, {"", 3}, {"b", 0}, {"x", 3}, {"zz", 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextAlphabetical(sorted, [&](int picture) { return std::strcmp(name(picture), c.reference); }), c.next)
            << c.reference;
    }
    EXPECT_EQ(NextAlphabetical({}, [](int) { return 1; }), -1);
}

TEST(PictureOrder, AnUnknownNameContinuesAfterTheLastEntry) {
    // The reference becomes the last entry of the folder, whatever its kind.
    const std::vector<CString> entries = {"a.pix", "c.pix", "e.pix", "d.txt"};
    EXPECT_EQ(ReferenceName(FALSE, "d.txt", "gone.pix"), "d.txt");
    // The unknown name is replaced by d.txt, and the first picture after that is e.pix.
    EXPECT_EQ(NextInByteOrder(entries, "gone.pix"), "e.pix");
    EXPECT_EQ(ReferenceName(TRUE, "d.txt", "c.pix"), "c.pix");
    EXPECT_EQ(NextInByteOrder(entries, "d.txt"), "e.pix") << "only a picture is a position";
    EXPECT_EQ(ReferenceName(FALSE, "", "gone.pix"), "gone.pix") << "an empty folder";
}

// Whether the current name is a picture: among the names that sort alike to it (here the
// same letters in any case), only the very same bytes count.
TEST(PictureOrder, TheCurrentNameMatchesExactly) {
    const std::vector<CString> pictures = {"b.pix", "A.pix", "z.pix", "B.PIX", "a.pix"};
    auto folded = [&](int picture) {
        CString name = pictures[static_cast<size_t>(picture)];
        name.MakeLower();
        return name;
    };
    // The order becomes {1, 4, 0, 3, 2}, with names that differ in case side by side.
    const std::vector<int> sorted = SortedPictures(5, [&](int a, int b) { return folded(a) < folded(b); });
    const struct {
        const char* name;
        BOOL held;
    } cases[] = {{"a.pix", TRUE}, {"A.pix", TRUE}, {"B.PIX", TRUE}, {"b.PIX", FALSE}, {"Z.pix", FALSE},
                 {"", FALSE},     {"zz.pix", FALSE}, {"0.pix", FALSE}};
    for (const auto& c : cases) {
        CString sought = c.name;
        // The sorted order was built on lower-case names, so the sought name has to be lowered for
        // that comparison. The exact comparison in the second callback uses it unchanged. For
        // "b.PIX" the first finds b.pix and B.PIX, and the second rejects both.
        sought.MakeLower();
        EXPECT_EQ(SortedHolds(
                      sorted, [&](int picture) { return std::strcmp(folded(picture), sought); },
                      [&](int picture) { return pictures[static_cast<size_t>(picture)] == c.name; }),
                  c.held)
            << c.name;
    }
    // Both callbacks would agree to a match, so the FALSE comes from the empty order alone.
    EXPECT_FALSE(SortedHolds({}, [](int) { return 0; }, [](int) { return true; }));
}

TEST(PictureOrder, AFolderWithoutPicturesGivesNothing) {
    EXPECT_EQ(NextInByteOrder({".", "..", "x.txt"}, "a.pix"), "");
}

TEST(PictureOrder, PickRandomIndexTable) {
    // A count of 0 gives index 0, so the caller has to check for an empty folder before using the
    // result.
    EXPECT_EQ(PickRandom(0, 5), 0);
    EXPECT_EQ(PickRandom(1, 32767), 0);
    // The index is random * count / 32767, rounded down: 16383 * 2 is one short of the divisor and
    // 16384 * 2 one past it.
    EXPECT_EQ(PickRandom(2, 16383), 0);
    EXPECT_EQ(PickRandom(2, 16384), 1);
    EXPECT_EQ(PickRandom(3, 32767), 2);  // k = count moves past the last picture: the last is taken
    EXPECT_EQ(PickRandom(10000, 32767), 9999);
    // The product is about 3.3 * 10^10 and needs more than 32 bits. The quotient is 999969.48.
    EXPECT_EQ(PickRandom(1000000, 32766), 999969);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/photos/system/list_append.h"

namespace {

// The result must be the one of searching the whole list text for "path|" before each
// append, which is what the import always did.
CString AppendBySearching(CString files, const std::vector<std::string>& paths) {
    if (!files.IsEmpty() && files[files.GetLength() - 1] != '|') files += '|';
    for (const std::string& path : paths) {
        if (files.Find((path + "|").c_str()) < 0) files += (path + "|").c_str();
    }
    return files;
}

TEST(ListAppend, AppendsWhatTheListDoesNotNameAsAWholeSearchWould) {
    const struct {
        const char* files;
        std::vector<std::string> paths;
        const char* expected;
    } cases[] = {
        {"", {"C:\\a.pix", "C:\\b.pix"}, "C:\\a.pix|C:\\b.pix|"},
        {"C:\\a.pix", {"C:\\a.pix", "C:\\b.pix"}, "C:\\a.pix|C:\\b.pix|"},
        {"C:\\a.pix|", {"C:\\b.pix", "C:\\b.pix", "C:\\a.pix"}, "C:\\a.pix|C:\\b.pix|"},
        // A path that ends a listed entry is found by the search, a longer one is not.
        {"\\\\?\\C:\\a.pix|", {"C:\\a.pix", "C:\\aa.pix"}, "\\\\?\\C:\\a.pix|C:\\aa.pix|"},
        {"C:\\x\\a.pix|", {"C:\\x\\a.pi", "x\\a.pix"}, "C:\\x\\a.pix|C:\\x\\a.pi|"},
        // Letter case counts.
        {"C:\\A.pix|", {"C:\\a.pix"}, "C:\\A.pix|C:\\a.pix|"},
        // Empty entries and an empty path.
        {"||", {"", "C:\\a.pix"}, "||C:\\a.pix|"},
        {"", {"", ""}, "|"},
        // A path holding the separator is searched for as it stands.
        {"C:\\a|b.pix|", {"a|b.pix", "C:\\c|d.pix", "d.pix"}, "C:\\a|b.pix|C:\\c|d.pix|"},
    };
    for (const auto& c : cases) {
        CString files = c.files;
        AppendUnlisted(files, c.paths);
        EXPECT_EQ(files.str(), c.expected) << c.files;
        EXPECT_EQ(files.str(), AppendBySearching(c.files, c.paths).str()) << c.files;
    }
}

TEST(ListAppend, KeepsALongListWholeAndInOrder) {
    std::vector<std::string> listed, added;
    std::string files;
    for (int i = 0; i < 3000; ++i) {
        listed.push_back("C:\\old\\" + std::to_string(i) + ".pix");
        files += listed.back() + "|";
        added.push_back("C:\\new\\" + std::to_string(i % 2000) + ".pix");
    }
    added.insert(added.end(), listed.begin(), listed.begin() + 100);
    CString result = files.c_str();
    AppendUnlisted(result, added);
    EXPECT_EQ(result.str(), AppendBySearching(files.c_str(), added).str());
}

}  // namespace

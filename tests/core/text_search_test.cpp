#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "saver/core/text_search.h"

namespace {

struct SearchCase {
    const char* what;
    std::string text;
    std::string pattern;
};

const SearchCase kCases[] = {
    {"empty pattern", "abc", ""},
    {"empty text", "", "a"},
    {"both empty", "", ""},
    {"pattern longer than text", "ab", "abc"},
    {"whole text", "C:\\P.pix", "C:\\P.pix"},
    {"at the start", "C:\\P.pix|C:\\Q.pix|", "C:\\P.pix"},
    {"at the end", "C:\\P.pix|C:\\Q.pix", "C:\\Q.pix"},
    {"first of two", "C:\\x.pix2|C:\\x.pix|", "C:\\x.pix"},
    {"across a separator", "C:\\P.pix|C:\\Q.pix|", "pix|C"},
    {"not there", "C:\\P.pix|C:\\Q.pix|", "C:\\R.pix"},
    {"case differs", "C:\\P.pix|", "c:\\p.pix"},
    {"last byte repeats inside the pattern", "xaxbxaxbxaxc", "xaxc"},
    {"one byte", "abcabc", "c"},
    {"bytes above 127", "caf\xe9|na\xefve|", "\xefve"},
    {"overlapping candidates", "aaaaab", "aab"},
};

TEST(TextSearch, FindsWhatTheStringSearchFinds) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindFirst(c.text, c.pattern), c.text.find(c.pattern));
    }
}

// Texts of two letters, where occurrences and near misses are many.
TEST(TextSearch, AgreesWithTheStringSearchOnManySmallTexts) {
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text(next() % 40, 'a'), pattern(1 + next() % 6, 'a');
        for (char& ch : text) ch = next() % 3 ? 'a' : 'b';
        for (char& ch : pattern) ch = next() % 3 ? 'a' : 'b';
        ASSERT_EQ(FindFirst(text, pattern), text.find(pattern)) << text << " / " << pattern;
    }
}

// Texts made so that every window almost matches, from either end of the pattern: a plain
// search compares about 4 * 10^10 bytes on one of them and never finishes in a test's time.
TEST(TextSearch, TextsBuiltAgainstTheSearchStillEndQuickly) {
    const std::string text(2000000, 'a');
    const std::string runs(20000, 'a');
    for (const std::string& pattern : {"b" + runs, runs + "b"}) {
        SCOPED_TRACE(pattern.substr(0, 1));
        EXPECT_EQ(FindFirst(text, pattern), std::string::npos);
        EXPECT_EQ(FindFirst(text + pattern, pattern), text.size());
    }
}

}  // namespace

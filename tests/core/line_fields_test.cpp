#include <gtest/gtest.h>

#include "saver/core/line_fields.h"

namespace {

using Fields = std::vector<std::string>;

TEST(LineFields, SplitsAtEveryTabAndKeepsEmptyFields) {
    EXPECT_EQ(SplitTabFields(""), Fields{""});
    EXPECT_EQ(SplitTabFields("a"), Fields{"a"});
    EXPECT_EQ(SplitTabFields("a\t\tC:\\x y\\z.jpg\t"), (Fields{"a", "", "C:\\x y\\z.jpg", ""}));
    EXPECT_EQ(SplitTabFields(AsTabField("one\ttwo\r\nthree")), Fields{"one two  three"});
}

TEST(LineFields, DecimalsAreDigitsAloneWithinTheirLimit) {
    const struct {
        const char* text;
        unsigned long long limit;
        bool valid;
        unsigned long long value;
    } cases[] = {
        {"0", 10, true, 0},           {"10", 10, true, 10},     {"11", 10, false, 0},
        {"", 10, false, 0},           {"-1", 10, false, 0},     {"+1", 10, false, 0},
        {" 1", 10, false, 0},         {"1 ", 10, false, 0},     {"0x1", 10, false, 0},
        {"18446744073709551615", ~0ull, true, ~0ull},          {"18446744073709551616", ~0ull, false, 0},
        {"000000000000000000001", ~0ull, false, 0},
    };
    for (const auto& c : cases) {
        unsigned long long value = 77;
        EXPECT_EQ(ParseDecimal(c.text, c.limit, &value), c.valid) << c.text;
        EXPECT_EQ(value, c.valid ? c.value : 77u) << c.text;
    }
}

}  // namespace

/*
 * Checks the split of time spans into parts, the local parts of a moment, and the text both give
 * through their format codes.
 */
#include <gtest/gtest.h>

#include "framework/ctime.h"

namespace {

struct SpanCase {
    int64_t seconds;
    const char* format;
    const char* expected;
};

TEST(CTimeSpanTest, FormatCodes) {
    // Days are printed without padding and the other parts with two digits; an unknown code such
    // as %X stays in the text. 90061 is 86400 + 3600 + 60 + 1, one of each part.
    const SpanCase cases[] = {
        {0, "%Ss", "00s"},
        {61, "%Mm%Ss", "01m01s"},
        {3600, "%Hh%Mm%Ss", "01h00m00s"},
        {90061, "%Dd%Hh%Mm%Ss", "1d01h01m01s"},
        {388 * 86400LL + 5 * 3600 + 17 * 60 + 42, "%Dd:%Hh:%Mm:%Ss", "388d:05h:17m:42s"},
        {59, "100%% %S", "100% 59"},
        {5, "%X%S", "%X05"},
    };
    for (const SpanCase& c : cases) EXPECT_EQ(CTimeSpan(c.seconds).Format(c.format), c.expected) << c.seconds;
}

TEST(CTimeSpanTest, PartsTruncateTowardZero) {
    const CTimeSpan span(90061);
    EXPECT_EQ(span.GetDays(), 1);
    // The totals count the whole span, 25 hours or 1501 minutes; GetHours and GetMinutes give what
    // is left over after the next larger unit.
    EXPECT_EQ(span.GetTotalHours(), 25);
    EXPECT_EQ(span.GetHours(), 1);
    EXPECT_EQ(span.GetTotalMinutes(), 1501);
    EXPECT_EQ(span.GetMinutes(), 1);
    EXPECT_EQ(span.GetSeconds(), 1);
    // Rounding down would give -2 minutes and 59 seconds; both parts keep the sign instead.
    const CTimeSpan negative(-61);
    EXPECT_EQ(negative.GetTotalMinutes(), -1);
    EXPECT_EQ(negative.GetSeconds(), -1);
}

TEST(CTimeTest, LocalPartsAndDifferences) {
    const CTime moment(1997, 11, 5, 13, 30, 55);
    EXPECT_EQ(moment.GetYear(), 1997);
    EXPECT_EQ(moment.GetMonth(), 11);
    EXPECT_EQ(moment.GetDay(), 5);
    EXPECT_EQ(moment.GetHour(), 13);
    EXPECT_EQ(moment.GetMinute(), 30);
    EXPECT_EQ(moment.GetSecond(), 55);
    // Days of the week count from Sunday as 1.
    EXPECT_EQ(moment.GetDayOfWeek(), 4);  // Wednesday
    EXPECT_EQ((CTime(1997, 11, 6, 13, 30, 55) - moment).GetTotalSeconds(), 86400);
}

TEST(CTimeTest, FormatUsesTheRuntimeConversions) {
    const CTime moment(1997, 11, 5, 9, 5, 7);
    // The # flag drops the leading zero, so the day is 5 and not 05.
    EXPECT_EQ(moment.Format("%b.%#d,%Y"), "Nov.5,1997");
    EXPECT_EQ(moment.Format("%#I:%M %p"), "9:05 AM");
    EXPECT_EQ(moment.Format("%H:%M:%S"), "09:05:07");
}

TEST(CTimeTest, FormatLongerThan127CharactersIsEmpty) {
    const CTime moment(1997, 11, 5, 9, 5, 7);
    // 64 letters and eight times "November", also 64, make 128 characters, one more than fits.
    EXPECT_EQ(moment.Format(std::string(64, 'A').append("%B%B%B%B%B%B%B%B").c_str()), "");
}

}  // namespace

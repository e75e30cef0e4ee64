/*
 * Pins the exact text of the ticker's date, time, elapsed and countdown items for fixed moments.
 * Tables pair an input with its expected string, and the input is appended to a failure so that
 * the row can be found. Elapsed and countdown texts are checked twice, once from a span and once
 * from points in time, so both routes have to agree.
 */
#include <gtest/gtest.h>

#include "saver/ticker/ticker_formats.h"

namespace {

struct IndexedText {
    int index;
    const char* text;
};

TEST(TickerFormats, DatesOfWednesdayFifthNovember1997) {
    const CTime day(1997, 11, 5, 13, 30, 55);
    // Styles run from 0 to 5; an index on either side of that range must give empty text rather
    // than fall back to a style.
    const IndexedText cases[] = {
        {0, "Nov.5,1997"},      {1, "November 5, 1997"}, {2, "Wednesday, November 5, 1997"},
        {3, "Wed. Nov.5,1997"}, {4, "11/5/97"},          {5, "Wed 11/5/97"},
        {6, ""},                {7, ""},                 {-1, ""},
    };
    for (const IndexedText& c : cases)
        EXPECT_STREQ(FormatDateText(day, c.index), c.text) << c.index;
}

TEST(TickerFormats, TimesOfTheAfternoonAndTheMorning) {
    const CTime afternoon(1997, 11, 5, 13, 30, 55);
    const CTime morning(1997, 11, 5, 9, 5, 7);
    struct Case {
        int index;
        const char* afternoon;
        const char* morning;
    };
    // Styles 1 and 3 use the 24-hour clock and keep the zero in 09:05; styles 0 and 2 use AM and
    // PM and drop it.
    const Case cases[] = {
        {0, "1:30 PM", "9:05 AM"},       {1, "13:30", "09:05"},       {2, "1:30:55 PM", "9:05:07 AM"},
        {3, "13:30:55", "09:05:07"},     {4, "", ""},                 {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(FormatTimeText(afternoon, c.index), c.afternoon) << c.index;
        EXPECT_STREQ(FormatTimeText(morning, c.index), c.morning) << c.index;
    }
}

TEST(TickerFormats, MidnightAndNoonInTwelveHourFormat) {
    // Hour 0 shows as 12 AM and hour 12 as 12 PM.
    EXPECT_STREQ(FormatTimeText(CTime(1999, 3, 1, 0, 7, 0), 0), "12:07 AM");
    EXPECT_STREQ(FormatTimeText(CTime(1999, 3, 1, 12, 0, 0), 0), "12:00 PM");
}

TEST(TickerFormats, LeadingZeroIsDropped) {
    EXPECT_STREQ(WithoutLeadingZero("09:05 AM"), "9:05 AM");
    EXPECT_STREQ(WithoutLeadingZero("10:05 AM"), "10:05 AM");
    // A lone zero is dropped too, which leaves an empty string.
    EXPECT_STREQ(WithoutLeadingZero("0"), "");
    EXPECT_STREQ(WithoutLeadingZero(""), "");
}

TEST(TickerFormats, ElapsedSpans) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Leading units that are zero are left out, but once a unit appears the smaller ones follow
    // even at zero: 3600 gives 01h00m00s. Days are not padded: 90061 is 86400 + 3600 + 60 + 1,
    // hence 1d01h01m01s.
    const Case cases[] = {
        {0, "Gone for: 00s"},
        {59, "Gone for: 59s"},
        {61, "Gone for: 01m01s"},
        {3600, "Gone for: 01h00m00s"},
        {86400, "Gone for: 1d00h00m00s"},
        {90061, "Gone for: 1d01h01m01s"},
        {12 * 86400 + 23 * 3600 + 59 * 60 + 59, "Gone for: 12d23h59m59s"},
    };
    const CTime start(1997, 11, 5, 13, 30, 55);
    for (const Case& c : cases) {
        EXPECT_STREQ(ElapsedSpanText(CTimeSpan(c.seconds)), c.text) << c.seconds;
        EXPECT_STREQ(FormatElapsedText(start, start + CTimeSpan(c.seconds)), c.text) << c.seconds;
    }
}

TEST(TickerFormats, CountdownToTheYear2000) {
    struct Case {
        long long secondsToGo;
        const char* text;
    };
    // Zero seconds still counts down; the greeting starts one second past the target.
    const Case cases[] = {
        {388 * 86400 + 5 * 3600 + 17 * 60 + 42, "Millennium Countdown: 388d:05h:17m:42s"},
        {3600, "Millennium Countdown: 01h:00m:00s"},
        {59, "Millennium Countdown: 59s"},
        {0, "Millennium Countdown: 00s"},
        {-1, "The New Millennium is here! Don't wait for the next! :-)"},
        {-86400 * 9000LL, "The New Millennium is here! Don't wait for the next! :-)"},
    };
    const CTime target = MillenniumStart();
    for (const Case& c : cases) {
        EXPECT_STREQ(CountdownSpanText(CTimeSpan(c.secondsToGo)), c.text) << c.secondsToGo;
        // The moment is the target minus the seconds to go, so a negative count lies after the
        // target.
        EXPECT_STREQ(FormatCountdownText(target + CTimeSpan(-c.secondsToGo)), c.text) << c.secondsToGo;
    }
}

TEST(TickerFormats, TheTargetIsLocalMidnightOfNewYear2000) {
    const CTime target = MillenniumStart();
    EXPECT_EQ(target.GetYear(), 2000);
    EXPECT_EQ(target.GetMonth(), 1);
    EXPECT_EQ(target.GetDay(), 1);
    EXPECT_EQ(target.GetHour(), 0);
    EXPECT_EQ(target.GetMinute(), 0);
    EXPECT_EQ(target.GetSecond(), 0);
    EXPECT_STREQ(FormatCountdownText(CTime(1999, 12, 31, 23, 59, 1)), "Millennium Countdown: 59s");
}

}  // namespace

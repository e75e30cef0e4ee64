#include <gtest/gtest.h>

#include "saver/ticker/ticker_line.h"

namespace {

const char kTenSpaces[] = "          ";

// Clears the six item switches and leaves the other settings at their defaults, so a test sets
// only what it is about.
SaverSettings NothingShown() {
    SaverSettings s;
    s.ShowDate = 0;
    s.ShowTime = 0;
    s.ShowFileName = 0;
    s.ShowElapsedTime = 0;
    s.ShowMillenniumCountDown = 0;
    s.ShowPersonalMessage = 0;
    return s;
}

const CTime kAfternoon(1997, 11, 5, 13, 30, 55);

TEST(TickerLine, DefaultLine) {
    SaverSettings s;
    s.CurrentFile = "D:\\Pics\\photo01.pix";
    EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, kAfternoon, FALSE),
                 CString("Nov.5,1997 - 1:30 PM - photo01 ") + kTenSpaces);
    EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, kAfternoon, TRUE), "Nov.5,1997 - 1:30 PM - photo01 ");
}

TEST(TickerLine, AllItemsOff) {
    EXPECT_STREQ(ComposeTickerLine(NothingShown(), kAfternoon, kAfternoon, FALSE), kTenSpaces);
    EXPECT_STREQ(ComposeTickerLine(NothingShown(), kAfternoon, kAfternoon, TRUE), "");
}

TEST(TickerLine, OnlyTheTimeInTwentyFourHourFormat) {
    SaverSettings s = NothingShown();
    s.ShowTime = 1;
    s.TimeFormat = 1;
    const CTime morning(1997, 11, 5, 9, 5, 7);
    EXPECT_STREQ(ComposeTickerLine(s, morning, morning, TRUE), "09:05 ");
    EXPECT_STREQ(ComposeTickerLine(s, morning, morning, FALSE), CString("09:05 ") + kTenSpaces);
}

// An item that formats to nothing still leaves its space, and the next item its separator.
TEST(TickerLine, UnknownDateFormatLeavesItsSpace) {
    SaverSettings s = NothingShown();
    s.ShowDate = 1;
    s.DateFormat = 7;
    s.ShowTime = 1;
    EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, kAfternoon, TRUE), " - 1:30 PM ");
}

TEST(TickerLine, EveryItemInOrder) {
    SaverSettings s;
    s.CurrentFile = "C:\\WINDOWS\\Orin_Pix\\lake.pix";
    s.ShowElapsedTime = 1;
    s.ShowMillenniumCountDown = 1;
    s.ShowPersonalMessage = 1;
    s.PersonalMessage = "Hello - there";
    // A start 61 seconds earlier gives 01m01s. The countdown has 730 days to November 5, 1999, 56
    // more to December 31, then 10:29:05 from 13:30:55 to midnight.
    const CTime start = kAfternoon + CTimeSpan(-61);
    EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, start, TRUE),
                 "Nov.5,1997 - 1:30 PM - lake - Gone for: 01m01s - Millennium Countdown: 786d:10h:29m:05s - "
                 "Hello - there ");
}

TEST(TickerLine, EmptyPersonalMessageIsLeftOut) {
    SaverSettings s = NothingShown();
    s.ShowPersonalMessage = 1;
    s.PersonalMessage = "";
    // Unlike a date with an unknown format, an empty message adds neither a space nor a separator.
    EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, kAfternoon, TRUE), "");
    s.ShowTime = 1;
    EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, kAfternoon, TRUE), "1:30 PM ");
}

TEST(TickerLine, FileNameItem) {
    struct Case {
        const char* path;
        BOOL usePath;
        BOOL useExtension;
        const char* item;
    };
    const Case cases[] = {
        {"D:\\Pics\\photo.pix", 0, 0, "photo"},
        {"D:\\Pics\\photo.pix", 0, 1, "photo.pix"},
        {"D:\\Pics\\photo.pix", 1, 0, "D:\\Pics\\photo"},
        {"D:\\Pics\\photo.pix", 1, 1, "D:\\Pics\\photo.pix"},
        {"D:\\My.Pics\\photo", 0, 0, "My"},
        {"photo", 0, 0, "photo"},
        {"", 0, 0, ""},
        {"D:\\Pics\\", 0, 0, ""},
        {".pix", 0, 0, ""},
        // Names in other scripts are UTF-8; a dot or a backslash is never part of a letter.
        {"D:\\\xd0\xa4\xd0\xbe\xd1\x82\xd0\xbe\\\xe5\x86\x99\xe7\x9c\x9f.pix", 0, 0, "\xe5\x86\x99\xe7\x9c\x9f"},
        {"D:\\\xf0\x9f\x8c\x85.pix", 1, 0, "D:\\\xf0\x9f\x8c\x85"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(ShortenFileName(c.path, c.usePath, c.useExtension), c.item) << c.path;
        SaverSettings s = NothingShown();
        s.ShowFileName = 1;
        s.CurrentFile = c.path;
        s.UsePath = c.usePath;
        s.UseExtension = c.useExtension;
        EXPECT_STREQ(ComposeTickerLine(s, kAfternoon, kAfternoon, TRUE), CString(c.item) + " ") << c.path;
    }
}

TEST(TickerLine, WidthEstimate) {
    EXPECT_EQ(EstimateTickerTextWidth(0, 11), 0);
    EXPECT_EQ(EstimateTickerTextWidth(41, 11), 451);
    EXPECT_EQ(EstimateTickerTextWidth(42, 0), 0);
    // The result is capped at 1 << 28, or 268435456; the plain product of these two would not fit
    // an int.
    EXPECT_EQ(EstimateTickerTextWidth(2147483647, 2147483647), 1 << 28);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "saver/core/import_progress.h"

namespace {

using Kind = ImportProgress::Kind;

ImportProgress Event(Kind kind) {
    ImportProgress event;
    event.kind = kind;
    return event;
}

void ExpectSame(const ImportProgress& a, const ImportProgress& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.done, b.done);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.made, b.made);
    EXPECT_EQ(a.upToDate, b.upToDate);
    EXPECT_EQ(a.failed, b.failed);
    EXPECT_EQ(a.removed, b.removed);
    EXPECT_DOUBLE_EQ(a.seconds, b.seconds);
}

TEST(ImportProgress, EveryEventComesBackFromItsLine) {
    ImportProgress found = Event(Kind::Found);
    found.total = 1200;
    found.upToDate = 48800;
    ImportProgress photo = Event(Kind::Photo);
    photo.done = 3;
    photo.total = 1200;
    photo.path = "D:\\Photos 2024\\Trip; \"Rome\" | day 1\\IMG_0412 (copy).HEIC";
    photo.text = "made";
    ImportProgress failure = Event(Kind::Failure);
    failure.path = "\\\\nas\\photos\\\xE5\x86\x99\xE7\x9C\x9F.jpg";
    failure.text = "not a readable JPEG picture: Premature end of JPEG file";
    ImportProgress summary = Event(Kind::Summary);
    summary.made = 1190;
    summary.upToDate = 48800;
    summary.failed = 10;
    summary.removed = 7;
    summary.seconds = 412.5;
    summary.text = "passed over 37 files that are not pictures: 35 .MOV, 2 .AAE";
    ImportProgress quiet = summary;
    quiet.text.clear();
    for (const ImportProgress& event : {found, photo, failure, summary, quiet}) {
        const std::string line = FormatImportProgress(event);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        ImportProgress back;
        ASSERT_TRUE(ParseImportProgress(line, &back)) << line;
        ExpectSame(back, event);
        ASSERT_TRUE(ParseImportProgress(line + "\r\n", &back)) << line;
        ExpectSame(back, event);
    }
}

TEST(ImportProgress, LinesAreTabSeparatedWithTheirKeyword) {
    ImportProgress photo = Event(Kind::Photo);
    photo.done = 1;
    photo.total = 2;
    photo.path = "C:\\a.jpg";
    photo.text = "up to date";
    EXPECT_EQ(FormatImportProgress(photo), "photo\t1\t2\tC:\\a.jpg\tup to date");
    ImportProgress summary = Event(Kind::Summary);
    summary.made = 4;
    summary.seconds = 2.25;
    EXPECT_EQ(FormatImportProgress(summary), "summary\t4\t0\t0\t0\t2.2\t");
}

TEST(ImportProgress, TabsAndLineBreaksInATextBecomeSpaces) {
    ImportProgress failure = Event(Kind::Failure);
    failure.path = "C:\\a.jpg";
    failure.text = "line one\nline\ttwo\r";
    const std::string line = FormatImportProgress(failure);
    EXPECT_EQ(line, "failure\tC:\\a.jpg\tline one line two ");
    ImportProgress back;
    ASSERT_TRUE(ParseImportProgress(line, &back));
    EXPECT_EQ(back.text, "line one line two ");
}

TEST(ImportProgress, MalformedLinesAreRefused) {
    const char* const lines[] = {
        "",
        "\r\n",
        "found",
        "found\t12",
        "found\t12\t3\t4",
        "found\t-1\t3",
        "found\t1x\t3",
        "found\t1234567890\t0",
        "Found\t1\t0",
        " found\t1\t0",
        "photo\t1\t2\tC:\\a.jpg",
        "photo\t3\t2\tC:\\a.jpg\tmade",
        "photo\t1\t2\t\tmade",
        "photo\t1\t2\tC:\\a.jpg\tmade\textra",
        "failure\t\twhy",
        "failure\tC:\\a.jpg",
        "summary\t1\t2\t3\t4\t5.5",
        "summary\t1\t2\t3\t4\t5.\t",
        "summary\t1\t2\t3\t4\t.5\t",
        "summary\t1\t2\t3\t4\t5,5\t",
        "summary\t1\t2\t3\t4\t-5\t",
        "progress\t1\t2",
        "made 10, up to date 30, failed 0 in 4.2 seconds",
    };
    for (const char* line : lines) {
        ImportProgress event;
        event.total = 77;
        EXPECT_FALSE(ParseImportProgress(line, &event)) << line;
        EXPECT_EQ(event.total, 77) << "a refused line leaves the event as it was: " << line;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "tools/photos/import/worker_protocol.h"

namespace {

TEST(WorkerProtocol, EveryLineComesBack) {
    const WorkerSettings settings{{1536, 864}, 85, 0x00336699, 4, 2, true};
    WorkerSettings settingsBack;
    ASSERT_TRUE(ParseWorkerSettings(FormatWorkerSettings(settings), &settingsBack));
    EXPECT_EQ(settingsBack.box.width, 1536);
    EXPECT_EQ(settingsBack.box.height, 864);
    EXPECT_EQ(settingsBack.quality, 85);
    EXPECT_EQ(settingsBack.background, 0x00336699u);
    EXPECT_EQ(settingsBack.jobs, 4);
    EXPECT_EQ(settingsBack.tileThreads, 2);
    EXPECT_TRUE(settingsBack.backgroundPriority);

    const WorkerJob job{41, "C:\\Users\\x\\Pictures\\Pictavo Velorin\\My Photos\\IMG (2).pix",
                        {"\\\\nas\\photos\\2024; \"Rome\"\\IMG.HEIC", 123456789012ull, 133800000000000000ull, {1536, 864}, 85}};
    WorkerJob jobBack;
    ASSERT_TRUE(ParseWorkerJob(FormatWorkerJob(job), &jobBack));
    EXPECT_EQ(jobBack.index, 41u);
    EXPECT_EQ(jobBack.picturePath, job.picturePath);
    EXPECT_TRUE(IsUpToDate(jobBack.record, job.record));

    const WorkerReport reports[] = {
        {WorkerReport::Kind::Start, 7, PictureOutcome::Failed, ""},
        {WorkerReport::Kind::Notice, 7, PictureOutcome::Failed, "a damaged colour profile was passed over"},
        {WorkerReport::Kind::Done, 7, PictureOutcome::Made, ""},
        {WorkerReport::Kind::Done, 8, PictureOutcome::Failed, "not a readable JPEG picture: Premature end"},
    };
    for (const WorkerReport& report : reports) {
        WorkerReport back;
        ASSERT_TRUE(ParseWorkerReport(FormatWorkerReport(report), &back)) << FormatWorkerReport(report);
        EXPECT_EQ(back.kind, report.kind);
        EXPECT_EQ(back.index, report.index);
        EXPECT_EQ(back.text, report.text);
        if (report.kind == WorkerReport::Kind::Done) {
            EXPECT_EQ(back.outcome, report.outcome);
        }
    }
}

TEST(WorkerProtocol, MalformedLinesAreRefused) {
    WorkerSettings settings;
    for (const char* line : {"", "settings\t0\t864\t85\t0\t4\t0\t0", "settings\t1536\t864\t101\t0\t4\t0\t0",
                             "settings\t1536\t864\t85\t0\t0\t0\t0", "settings\t1536\t864\t85\t0\t4\t0",
                             "settings\t1536\t864\t85\t0\t4\t0\t2", "job\t1\t2\t3\t4\t5\t6\tp\ts"})
        EXPECT_FALSE(ParseWorkerSettings(line, &settings)) << line;
    WorkerJob job;
    for (const char* line : {"", "job\t1\t2\t3\t4\t5\t6\tC:\\a.pix", "job\t1\t2\t3\t4\t5\t6\t\tC:\\a.jpg",
                             "job\t1\t2\t3\t70000\t5\t6\tC:\\a.pix\tC:\\a.jpg", "job\tx\t2\t3\t4\t5\t6\tC:\\a.pix\tC:\\a.jpg"})
        EXPECT_FALSE(ParseWorkerJob(line, &job)) << line;
    WorkerReport report;
    for (const char* line : {"", "start", "start\t", "start\t1\t2", "done\t1\tmade", "done\t1\tmaybe\t", "notice\t1",
                             "finish\t1"})
        EXPECT_FALSE(ParseWorkerReport(line, &report)) << line;
}

}  // namespace

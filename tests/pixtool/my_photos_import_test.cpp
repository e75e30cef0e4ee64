#include <gtest/gtest.h>

#include <windows.h>

#include "saver/core/my_photos.h"
#include "saver/imagelib/image.h"
#include "tests/pixtool/my_photos_fixture.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"
#include "tools/photos/import/worker_supervisor.h"

namespace {

using Kind = ImportProgress::Kind;
using Names = std::vector<std::string>;

Bytes Photo(int width) { return JpegWithSegments(QuadrantPicture(width, 30), {}); }

TEST_F(MyPhotosTest, PhotosAddedChangedAndDeletedBetweenRunsAreFollowed) {
    WritePhoto("a.jpg", Photo(40));
    WritePhoto("b.jpg", Photo(40));
    ::CreateDirectoryA((photos + "\\2024").c_str(), nullptr);
    WriteFileBytes(photos + "\\2024\\c.jpg", Photo(40));
    WriteSaverString("Files", "C:\\mine.pix|");

    PixtoolRun run = ImportMyPhotos("--background");
    ASSERT_EQ(run.status, kImportExitDone) << run.out << run.err;
    ImportProgress summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 3);
    EXPECT_EQ(Pictures(), (Names{"a.pix", "b.pix", "c.pix"}));
    // The user's own files in the folder are never the import's to remove.
    WriteFileBytes(myPhotos + "\\mine.pix", Bytes{'m', 'i', 'n', 'e'});
    WriteFileBytes(myPhotos + "\\notes.txt", Bytes{'h', 'i'});
    MyPhotosStatus status = ReadMyPhotosStatus();
    EXPECT_TRUE(status.known);
    EXPECT_EQ(status.pictures, 3u);

    run = ImportMyPhotos();
    summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 0);
    EXPECT_EQ(summary.upToDate, 3);
    EXPECT_EQ(summary.removed, 0);

    WritePhoto("b.jpg", Photo(48));
    ASSERT_TRUE(::DeleteFileA((photos + "\\a.jpg").c_str()));
    WritePhoto("d.jpg", Photo(40));
    run = ImportMyPhotos();
    ASSERT_EQ(run.status, kImportExitDone) << run.out << run.err;
    summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 2) << run.out;
    EXPECT_EQ(summary.upToDate, 1);
    EXPECT_EQ(summary.removed, 1);
    EXPECT_EQ(Pictures(), (Names{"b.pix", "c.pix", "d.pix", "mine.pix"}));
    EXPECT_EQ(HeaderSize(myPhotos + "\\b.pix").width, 48);
    EXPECT_TRUE(PathExists(myPhotos + "\\notes.txt"));
    EXPECT_EQ(ReadMyPhotosStatus().pictures, 3u);

    // Subfolders no longer count: their pictures go.
    WriteSaverDword("Photo Subfolders", 0);
    summary = SummaryOf(ImportMyPhotos());
    EXPECT_EQ(summary.removed, 1);
    EXPECT_EQ(Pictures(), (Names{"b.pix", "d.pix", "mine.pix"}));

    // The photos were only read, and the saver's list was left alone.
    EXPECT_EQ(FileNamesIn(photos), (Names{"b.jpg", "d.jpg"}));
    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_EQ(files, "C:\\mine.pix|");
}

TEST_F(MyPhotosTest, AFolderThatCannotBeReachedRemovesNothingUntilItIsSeenAgain) {
    const std::string drive = dir + "\\drive", away = dir + "\\unplugged";
    ::CreateDirectoryA(drive.c_str(), nullptr);
    WritePhoto("a.jpg", Photo(40));
    WriteFileBytes(drive + "\\x.jpg", Photo(40));
    WriteFileBytes(drive + "\\y.jpg", Photo(40));
    SetPhotoFolders({photos, drive});
    ASSERT_EQ(ImportMyPhotos().status, kImportExitDone);
    ASSERT_EQ(Pictures(), (Names{"a.pix", "x.pix", "y.pix"}));

    ASSERT_TRUE(::MoveFileA(drive.c_str(), away.c_str()));
    PixtoolRun run = ImportMyPhotos();
    EXPECT_EQ(run.status, kImportExitFailures);
    ImportProgress summary = SummaryOf(run);
    EXPECT_EQ(summary.removed, 0);
    EXPECT_EQ(summary.upToDate, 1);
    bool told = false;
    for (const ImportProgress& event : ProgressEvents(run.out))
        told = told || (event.kind == Kind::Failure && event.path == drive);
    EXPECT_TRUE(told) << run.out;
    EXPECT_EQ(Pictures(), (Names{"a.pix", "x.pix", "y.pix"}));

    // Seen again, with a photo really gone.
    ASSERT_TRUE(::MoveFileA(away.c_str(), drive.c_str()));
    ASSERT_TRUE(::DeleteFileA((drive + "\\y.jpg").c_str()));
    summary = SummaryOf(ImportMyPhotos());
    EXPECT_EQ(summary.removed, 1);
    EXPECT_EQ(summary.upToDate, 2);
    EXPECT_EQ(Pictures(), (Names{"a.pix", "x.pix"}));

    // Taken off the list: its pictures go with it.
    SetPhotoFolders({photos});
    summary = SummaryOf(ImportMyPhotos());
    EXPECT_EQ(summary.removed, 1);
    EXPECT_EQ(Pictures(), (Names{"a.pix"}));
}

TEST_F(MyPhotosTest, TheProgressLinesTellEveryPhotoInOrder) {
    for (int i = 0; i < 5; ++i) WritePhoto("p" + std::to_string(i) + ".jpg", Photo(40 + i));
    ASSERT_EQ(ImportMyPhotos().status, kImportExitDone);
    WritePhoto("p5.jpg", Photo(60));
    WritePhoto("p6.jpg", Bytes{'n', 'o', 't'});
    const PixtoolRun run = ImportMyPhotos();
    EXPECT_EQ(run.status, kImportExitFailures);
    EXPECT_EQ(run.err, "");
    const std::vector<ImportProgress> events = ProgressEvents(run.out);
    ASSERT_GE(events.size(), 4u) << run.out;
    EXPECT_EQ(events.front().kind, Kind::Found);
    EXPECT_EQ(events.front().total, 2);
    EXPECT_EQ(events.front().upToDate, 5);
    int done = 0, failures = 0;
    for (const ImportProgress& event : events) {
        if (event.kind == Kind::Photo) {
            EXPECT_EQ(event.done, ++done);
            EXPECT_EQ(event.total, 2);
            EXPECT_EQ(event.text, event.path == photos + "\\p6.jpg" ? "failed" : "made") << event.path;
        }
        if (event.kind == Kind::Failure) {
            ++failures;
            EXPECT_EQ(event.path, photos + "\\p6.jpg");
        }
    }
    EXPECT_EQ(done, 2);
    EXPECT_EQ(failures, 1);
    const ImportProgress& summary = events.back();
    EXPECT_EQ(summary.kind, Kind::Summary);
    EXPECT_EQ(summary.made, 1);
    EXPECT_EQ(summary.upToDate, 5);
    EXPECT_EQ(summary.failed, 1);
}

TEST_F(MyPhotosTest, ASecondImportIsRefusedWhileOneRuns) {
    WritePhoto("a.jpg", Photo(40));
    PhotoImportLock running;
    ASSERT_TRUE(running.Held());
    const PixtoolRun run = ImportMyPhotos();
    EXPECT_EQ(run.status, kImportExitBusy);
    const std::vector<ImportProgress> events = ProgressEvents(run.out);
    ASSERT_EQ(events.size(), 1u) << run.out;
    EXPECT_EQ(events[0].kind, Kind::Summary);
    EXPECT_EQ(events[0].text, "another photo import is running");
    EXPECT_TRUE(Pictures().empty());

    const PixtoolRun people = Import("--my-photos");
    EXPECT_EQ(people.status, kImportExitBusy);
    EXPECT_NE(people.err.find("another photo import is running"), std::string::npos) << people.err;
}

TEST_F(MyPhotosTest, AnImportEndedAtAnyMomentLeavesWholePicturesAndTheNextGoesOn) {
    constexpr size_t kPhotos = 60;
    const Bytes large = JpegWithSegments(QuadrantPicture(2400, 1800), {});
    for (size_t i = 0; i < kPhotos; ++i) WritePhoto("p" + std::to_string(i) + ".jpg", large);
    ChildProcess import;
    ASSERT_TRUE(import.Start(BinaryPath("tools/pixtool.exe"), "import --my-photos --jobs 1"));
    // Ended from outside, as the saver ends it, once some pictures are there.
    for (int tries = 0; tries < 600 && Pictures().size() < 3; ++tries) ::Sleep(50);
    import.Terminate();
    ASSERT_TRUE(import.Wait(10000));
    const std::vector<std::string> made = Pictures();
    ASSERT_GE(made.size(), 3u);
    EXPECT_LT(made.size(), kPhotos) << "the import ended before it was stopped";
    for (const std::string& name : made) {
        CImage picture((myPhotos + "\\" + name).c_str(), FORMAT_JPG);
        EXPECT_TRUE(picture.IsValid()) << name;
    }
    WriteFileBytes(myPhotos + "\\p59.pix.pixtool-partial", Bytes(100, 0xFF));

    const PixtoolRun run = ImportMyPhotos();
    ASSERT_EQ(run.status, kImportExitDone) << run.out << run.err;
    const ImportProgress summary = SummaryOf(run);
    EXPECT_EQ(summary.made + summary.upToDate, static_cast<int>(kPhotos));
    EXPECT_EQ(summary.upToDate, static_cast<int>(made.size())) << "every picture there is whole and known";
    EXPECT_EQ(summary.failed, 0) << "an import ended from outside blames no photo";
    EXPECT_EQ(Pictures().size(), kPhotos);
    for (const std::string& name : FileNamesIn(myPhotos)) EXPECT_EQ(name.find("partial"), std::string::npos) << name;
}

// The tests' own build of pixtool, whose worker faults on a photo holding this marker.
const char kCrashMarker[] = "pixtool test: end the worker here";

Bytes PhotoThatEndsTheWorker(int width) { return JpegWithSegments(QuadrantPicture(width, 30), {{0xFE, kCrashMarker}}); }

std::vector<ImportProgress> FailuresOf(const PixtoolRun& run) {
    std::vector<ImportProgress> failures;
    for (const ImportProgress& event : ProgressEvents(run.out))
        if (event.kind == Kind::Failure) failures.push_back(event);
    return failures;
}

TEST_F(MyPhotosTest, APhotoThatEndsTheImportProcessIsPassedOverUntilItChanges) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "e.jpg", "f.jpg", "g.jpg"}) WritePhoto(name, Photo(40));
    WritePhoto("bad.jpg", PhotoThatEndsTheWorker(40));
    WritePhoto("worse.jpg", PhotoThatEndsTheWorker(44));
    const std::string crashing = BinaryPath("tools/pixtool_crashing.exe");
    const auto importWith = [&](const std::string& program) {
        return RunPixtoolAt(program, dir, "import --my-photos --progress-lines --jobs 2");
    };

    PixtoolRun run = importWith(crashing);
    EXPECT_EQ(run.status, kImportExitFailures) << run.out << run.err;
    ImportProgress summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 6) << run.out;
    EXPECT_EQ(summary.failed, 2);
    std::vector<ImportProgress> failures = FailuresOf(run);
    ASSERT_EQ(failures.size(), 2u) << run.out;
    for (const ImportProgress& failure : failures) {
        EXPECT_TRUE(failure.path == photos + "\\bad.jpg" || failure.path == photos + "\\worse.jpg") << failure.path;
        EXPECT_NE(failure.text.find("fault 0xC0000005"), std::string::npos) << failure.text;
    }
    EXPECT_EQ(Pictures(), (Names{"a.pix", "b.pix", "c.pix", "e.pix", "f.pix", "g.pix"}));

    // Later runs pass them over with their lines instead of trying them again; a new photo is made.
    WritePhoto("h.jpg", Photo(40));
    run = importWith(crashing);
    summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 1) << run.out;
    EXPECT_EQ(summary.upToDate, 6);
    EXPECT_EQ(summary.failed, 2);
    failures = FailuresOf(run);
    ASSERT_EQ(failures.size(), 2u) << run.out;
    for (const ImportProgress& failure : failures) EXPECT_NE(failure.text.find("passed over"), std::string::npos) << failure.text;

    // Still so after its folder was out of reach for a run.
    const std::string away = dir + "\\unplugged";
    ASSERT_TRUE(::MoveFileA(photos.c_str(), away.c_str()));
    EXPECT_EQ(SummaryOf(importWith(crashing)).removed, 0);
    ASSERT_TRUE(::MoveFileA(away.c_str(), photos.c_str()));
    run = importWith(crashing);
    failures = FailuresOf(run);
    ASSERT_EQ(failures.size(), 2u) << run.out;
    for (const ImportProgress& failure : failures) EXPECT_NE(failure.text.find("passed over"), std::string::npos) << failure.text;

    // Changed, the photo is tried again.
    WritePhoto("bad.jpg", Photo(48));
    run = importWith(BinaryPath("tools/pixtool.exe"));
    summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 1) << run.out;
    EXPECT_EQ(summary.failed, 1);
    EXPECT_EQ(HeaderSize(myPhotos + "\\bad.pix").width, 48);
}

TEST_F(MyPhotosTest, APhotoOnWhichTheImportNeverEndsIsPassedOverAfterItsTime) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) WritePhoto(name, Photo(40));
    WritePhoto("endless.jpg", JpegWithSegments(QuadrantPicture(40, 30), {{0xFE, "pixtool test: keep the worker busy"}}));
    const std::string crashing = BinaryPath("tools/pixtool_crashing.exe");
    PixtoolRun run = RunPixtoolAt(crashing, dir, "import --my-photos --progress-lines --jobs 2");
    EXPECT_EQ(run.status, kImportExitFailures) << run.out << run.err;
    ImportProgress summary = SummaryOf(run);
    EXPECT_EQ(summary.made, 3) << run.out;
    EXPECT_EQ(summary.failed, 1);
    std::vector<ImportProgress> failures = FailuresOf(run);
    ASSERT_EQ(failures.size(), 1u) << run.out;
    EXPECT_EQ(failures[0].path, photos + "\\endless.jpg");
    EXPECT_NE(failures[0].text.find("it took longer than 3 seconds"), std::string::npos) << failures[0].text;

    run = RunPixtoolAt(crashing, dir, "import --my-photos --progress-lines --jobs 2");
    failures = FailuresOf(run);
    ASSERT_EQ(failures.size(), 1u) << run.out;
    EXPECT_NE(failures[0].text.find("passed over"), std::string::npos) << failures[0].text;
}

TEST_F(MyPhotosTest, AFolderThatIsNoFullPathIsPassedOverWithItsLine) {
    WritePhoto("a.jpg", Photo(40));
    SetPhotoFolders({"photos", photos, "\\\\"});
    const PixtoolRun run = ImportMyPhotos();
    EXPECT_EQ(run.status, kImportExitFailures);
    EXPECT_EQ(SummaryOf(run).made, 1) << run.out;
    const std::vector<ImportProgress> failures = FailuresOf(run);
    ASSERT_EQ(failures.size(), 2u) << run.out;
    EXPECT_EQ(failures[0].path, "photos");
    EXPECT_EQ(failures[0].text, "not a full path: passed over");
    EXPECT_EQ(Pictures(), (Names{"a.pix"}));
}

TEST(WorkerEnd, FaultsAreToldFromEndsFromOutside) {
    const struct {
        DWORD status;
        bool fault;
    } cases[] = {
        {0xC0000005, true},  // access violation
        {0xC00000FD, true},  // stack overflow
        {0xC0000374, true},  // heap corruption
        {0xC0000409, true},  // stack buffer overrun, fail fast
        {0xC0000017, true},  // no memory
        {0x80000003, true},  // breakpoint
        {3, true},           // abort()
        {0, false},
        {1, false},
        {99, false},         // TerminateProcess from another program
        {0xC000013A, false}, // Ctrl+C
        {0x40010004, false}, // the debugger's end
        {kTookTooLong, true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFaultExit(c.status), c.fault) << std::hex << c.status;
}

}  // namespace

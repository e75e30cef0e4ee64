#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "saver/core/my_photos.h"
#include "saver/settings/setting_values.h"
#include "tests/support/fake_photo_tool.h"
#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"

namespace {

// How long a run waits before it starts the import, and then some.
constexpr DWORD kStartWaitMs = 6000;
// Long enough that an import a run should not start would have been started.
constexpr DWORD kNoStartWaitMs = 3000;

class PhotosWhileRunningTest : public SaverRunTest {
protected:
    void SetUp() override {
        SaverRunTest::SetUp();
        WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
        WriteSaverDword("Photos While Running", 1);
    }
};

TEST_F(PhotosWhileRunningTest, TheFullScreenRunStartsTheImportInTheBackgroundAndEndsItWithTheRun) {
    const FakePhotoTool tool("while-running-tool", "");
    SaverRunner runner("while-running", {});
    ASSERT_NE(StartSaver(runner), nullptr);
    ASSERT_TRUE(tool.WaitForStart(kStartWaitMs));
    EXPECT_EQ(tool.Arguments(), "import --my-photos --progress-lines --background");
    EXPECT_EQ(tool.PriorityClass(), static_cast<DWORD>(IDLE_PRIORITY_CLASS));
    EXPECT_TRUE(tool.HeldTheImportMutex());
    EXPECT_TRUE(WaitForImportRunning(true, 2000));

    SendKey(VK_SPACE);
    ASSERT_TRUE(runner.WaitForExit(10000));
    EXPECT_TRUE(WaitForImportRunning(false, 5000)) << "the import should end with the run";
}

TEST_F(PhotosWhileRunningTest, AnImportThatRunsWhenTheRunEndsEndsWithTheSaverKilled) {
    const FakePhotoTool tool("while-running-killed-tool", "");
    SaverRunner runner("while-running-killed", {});
    ASSERT_NE(StartSaver(runner), nullptr);
    ASSERT_TRUE(tool.WaitForStart(kStartWaitMs));
    ASSERT_TRUE(WaitForImportRunning(true, 2000));
    // However the run ends, the import goes with it.
    runner.Process().Terminate();
    EXPECT_TRUE(WaitForImportRunning(false, 5000));
}

TEST_F(PhotosWhileRunningTest, NoImportWhereTheRunShouldNotStartOne) {
    struct Case {
        const char* what;
        DWORD fileMode;
        DWORD whileRunning;
        bool anotherImport;
    };
    const Case cases[] = {
        {"the choice off", SOURCE_MY_PHOTOS, 0, false},
        {"a directory shown", SOURCE_DIRECTORY, 1, false},
        {"the file list shown", SOURCE_FILE_LIST, 1, false},
        {"another import running", SOURCE_MY_PHOTOS, 1, true},
    };
    for (const Case& c : cases) {
        WriteSaverDword("FileMode", c.fileMode);
        WriteSaverDword("Photos While Running", c.whileRunning);
        const FakePhotoTool tool("while-running-not", "");
        std::unique_ptr<PhotoImportLock> another;
        if (c.anotherImport) {
            another = std::make_unique<PhotoImportLock>();
            ASSERT_TRUE(another->Held()) << c.what;
        }
        SaverRunner runner("while-running-not", {});
        ASSERT_NE(StartSaver(runner), nullptr) << c.what;
        EXPECT_FALSE(tool.WaitForStart(kNoStartWaitMs)) << c.what;
        SendKey(VK_SPACE);
        EXPECT_TRUE(runner.WaitForExit(10000)) << c.what;
    }
}

TEST_F(PhotosWhileRunningTest, ThePreviewAndTheSettingsStartNoImport) {
    const FakePhotoTool tool("while-running-modes-tool", "");
    {
        SaverRunner configure("while-running-configure", {});
        ASSERT_TRUE(configure.Start("/c"));
        EXPECT_FALSE(tool.WaitForStart(kNoStartWaitMs));
        configure.Process().Terminate();
    }
    HWND parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 152, 112, nullptr, nullptr,
                                    nullptr, nullptr);
    SaverRunner preview("while-running-preview", {});
    ASSERT_TRUE(preview.Start("/p " + std::to_string(reinterpret_cast<UINT_PTR>(parent))));
    EXPECT_FALSE(tool.WaitForStart(kNoStartWaitMs));
    ::DestroyWindow(parent);
    EXPECT_TRUE(preview.WaitForExit(10000));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "tests/support/pix_pictures.h"
#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"

namespace {

// The saver started with "/p" and a window of this process, as the Display control panel
// starts it. Its pixels stay off the display (another process's child), so the test
// follows the slideshow through its window and its registry position.
class PreviewProcess : public ::testing::Test {
protected:
    PreviewProcess() {
        DeleteSaverKey();
        m_parent = ::CreateWindowExA(0, "STATIC", "control panel preview", WS_POPUP | WS_VISIBLE, 60, 60, 152, 112,
                                     nullptr, nullptr, nullptr, nullptr);
    }
    ~PreviewProcess() override {
        if (::IsWindow(m_parent)) ::DestroyWindow(m_parent);
        DeleteSaverKey();
    }

    HWND WaitForChild() {
        HWND child = nullptr;
        const DWORD start = ::GetTickCount();
        while (!child && ::GetTickCount() - start < 10000) {
            PumpMessagesFor(50);
            child = ::GetWindow(m_parent, GW_CHILD);
        }
        return child;
    }

    HWND m_parent = nullptr;
};

TEST_F(PreviewProcess, ShowsTheNextPictureInAChildAndEndsWithItsParent) {
    WriteSaverString("Files", TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|");
    WriteSaverString("Current File", TestPicture("quad.pix"));
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 1);

    ChildProcess saver;
    ASSERT_TRUE(saver.Start(SaverProgram(), "/p " + std::to_string(reinterpret_cast<UINT_PTR>(m_parent))));
    HWND child = WaitForChild();
    ASSERT_NE(child, nullptr);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(child, &owner);
    EXPECT_EQ(owner, saver.Id());
    RECT client = {};
    ::GetClientRect(child, &client);
    EXPECT_EQ(client.right, 152);
    EXPECT_EQ(client.bottom, 112);

    // One step at the start (the child exists before its creation has run), and none by
    // time afterwards in the preview.
    std::string current;
    const DWORD start = ::GetTickCount();
    while (ReadSaverString("Current File", &current) && current != TestPicture("blue.pix") && ::GetTickCount() - start < 5000)
        PumpMessagesFor(20);
    EXPECT_EQ(current, TestPicture("blue.pix"));
    PumpMessagesFor(2500);
    ASSERT_TRUE(saver.IsRunning());
    ASSERT_TRUE(ReadSaverString("Current File", &current));
    EXPECT_EQ(current, TestPicture("blue.pix"));

    ::DestroyWindow(m_parent);
    DWORD exitCode = 1;
    ASSERT_TRUE(saver.Wait(10000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(PreviewProcess, KeepsRunningWithoutAnyPicture) {
    WriteSaverDword("FileMode", 1);
    WriteSaverString("Directory", "C:\\no\\such\\folder");
    ChildProcess saver;
    ASSERT_TRUE(saver.Start(SaverProgram(), "/p " + std::to_string(reinterpret_cast<UINT_PTR>(m_parent))));
    ASSERT_NE(WaitForChild(), nullptr);
    PumpMessagesFor(1000);
    EXPECT_TRUE(saver.IsRunning());
    ::DestroyWindow(m_parent);
    DWORD exitCode = 1;
    ASSERT_TRUE(saver.Wait(10000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace

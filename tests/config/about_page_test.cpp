/*
 * Clicks the web page button on the About page and checks what follows with and without a program
 * registered for ".htm". The registered program is a recorder that writes its command line to a
 * file, which the test polls for and then compares with the address. The lookup file used to find
 * the browser must be gone afterwards, both from the temporary and from the Windows directory. The
 * tests change HKEY_CLASSES_ROOT, so the fixture removes those keys before and after each one.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/file_checks.h"
#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/wine_paths.h"

namespace {

constexpr char kProgId[] = "PixTestBrowser.htm";
constexpr char kAddress[] = "http://www.tarvel.com/pictavo";

constexpr char kPageName[] = "temphtm.htm";

std::string WindowsDirPagePath() {
    char windowsDir[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windowsDir, MAX_PATH);
    return std::string(windowsDir) + "\\" + kPageName;
}

std::string TempPagePath() {
    char tempDir[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, tempDir);
    // GetTempPathA returns a path that ends in a backslash, so none is added here.
    return std::string(tempDir) + kPageName;
}

std::string RecorderDir() { return BinaryPath("tests/config"); }

// Returns void because ASSERT_EQ needs it; a failed assertion leaves only this function, and the
// calling test goes on.
void SetDefaultValue(const char* keyPath, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(key);
}

// RegDeleteKeyA refuses a key that still has subkeys, so the deepest goes first. Keys that do not
// exist merely make the call fail, which is ignored.
void DeleteClassKeys() {
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, "PixTestBrowser.htm\\shell\\open\\command");
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, "PixTestBrowser.htm\\shell\\open");
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, "PixTestBrowser.htm\\shell");
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, "PixTestBrowser.htm");
    ::RegDeleteKeyA(HKEY_CLASSES_ROOT, ".htm");
}

class AboutPageTest : public ConfigTest {
protected:
    AboutPageTest() {
        // Clears what an interrupted run may have left. An old record would end the polling at
        // once with a stale command line, and the path in the Windows directory may be a folder,
        // hence RemoveDirectoryA.
        DeleteClassKeys();
        ::DeleteFileA(TempPagePath().c_str());
        ::RemoveDirectoryA(WindowsDirPagePath().c_str());
        ::DeleteFileA(RecordPath().c_str());
    }
    ~AboutPageTest() override { DeleteClassKeys(); }

    static std::string RecordPath() { return RecorderDir() + "\\command_line.txt"; }

    // Registers the recorder as the ".htm" program, clicks the button and returns the
    // command line the recorder received.
    std::string VisitWithRecorderAsBrowser() {
        SetDefaultValue(".htm", kProgId);
        SetDefaultValue("PixTestBrowser.htm\\shell\\open\\command",
                        "\"" + RecorderDir() + "\\record_command_line.exe\" \"%1\"");
        RunSheet([](SheetDriver& user) {
            user.SelectPage(ABOUT_PAGE);
            user.PostClick(IDC_VISIT_WEB_PAGE);
            // The recorder is another process, so its file is polled for up to 250 x 20 ms, or 5
            // seconds.
            for (int i = 0; i < 250 && !PathExists(RecordPath()); ++i) ::Sleep(20);
            HWND message = user.WaitForDialog(300);
            EXPECT_EQ(message, nullptr) << "no message when a browser was found";
            // Answers an unexpected message so that it cannot keep the sheet waiting.
            if (message) user.Answer(message, IDOK);
            EXPECT_FALSE(PathExists(TempPagePath())) << "the lookup file is gone once the browser was started";
        });
        // If the recorder never ran, the file does not open and the result is an empty string,
        // which fails the caller's comparison.
        std::ifstream file(RecordPath(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(AboutPageTest, WithoutABrowserItSaysSoAndLeavesNoFile) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(ABOUT_PAGE);
        user.PostClick(IDC_VISIT_WEB_PAGE);
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(message), "Unable to lauch your Internet Browser.");
        EXPECT_FALSE(PathExists(TempPagePath()));
        EXPECT_FALSE(PathExists(WindowsDirPagePath()));
        user.Answer(message, IDOK);
        EXPECT_FALSE(user.ApplyEnabled()) << "the About page has nothing to apply";
    });
    EXPECT_FALSE(PathExists(TempPagePath()));
}

TEST_F(AboutPageTest, TheAssociatedProgramGetsTheAddress) {
    EXPECT_EQ(VisitWithRecorderAsBrowser(), kAddress);
    EXPECT_FALSE(PathExists(TempPagePath()));
    EXPECT_FALSE(PathExists(WindowsDirPagePath()));
}

// Current systems do not let a normal process write into the Windows directory. A folder
// standing where the lookup file would go there has the same effect under any account.
TEST_F(AboutPageTest, TheBrowserIsFoundWhenTheWindowsDirectoryCannotBeWritten) {
    // Needs the fixture's clean-up, since CreateDirectoryA fails when the folder already exists.
    ASSERT_TRUE(::CreateDirectoryA(WindowsDirPagePath().c_str(), nullptr));
    const std::string received = VisitWithRecorderAsBrowser();
    ::RemoveDirectoryA(WindowsDirPagePath().c_str());
    EXPECT_EQ(received, kAddress);
}

}  // namespace

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "saver/resources/config_ids.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/wine_paths.h"

namespace {

constexpr char kProgId[] = "PixTestBrowser.htm";
constexpr char kAddress[] = "http://www.tarvel.com/pictavo";

std::string TempPagePath() {
    char windowsDir[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windowsDir, MAX_PATH);
    return std::string(windowsDir) + "\\temphtm.htm";
}

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string RecorderDir() { return BinaryPath("tests/config"); }

void SetDefaultValue(const char* keyPath, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(key);
}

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
        DeleteClassKeys();
        ::DeleteFileA(TempPagePath().c_str());
        ::DeleteFileA((RecorderDir() + "\\command_line.txt").c_str());
    }
    ~AboutPageTest() override { DeleteClassKeys(); }
};

TEST_F(AboutPageTest, WithoutABrowserItSaysSoAndLeavesNoFile) {
    RunSheet([](SheetDriver& user) {
        user.SelectPage(ABOUT_PAGE);
        user.PostClick(IDC_VISIT_WEB_PAGE);
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(message), "Unable to lauch your Internet Browser.");
        EXPECT_FALSE(Exists(TempPagePath()));
        user.Answer(message, IDOK);
        EXPECT_FALSE(user.ApplyEnabled()) << "the About page has nothing to apply";
    });
    EXPECT_FALSE(Exists(TempPagePath()));
}

TEST_F(AboutPageTest, TheAssociatedProgramGetsTheAddress) {
    SetDefaultValue(".htm", kProgId);
    SetDefaultValue("PixTestBrowser.htm\\shell\\open\\command",
                    "\"" + RecorderDir() + "\\record_command_line.exe\" \"%1\"");
    const std::string record = RecorderDir() + "\\command_line.txt";
    RunSheet([&record](SheetDriver& user) {
        user.SelectPage(ABOUT_PAGE);
        user.Click(IDC_VISIT_WEB_PAGE);
        EXPECT_FALSE(Exists(TempPagePath())) << "the lookup file is gone once the browser was started";
        EXPECT_EQ(user.WaitForDialog(300), nullptr) << "no message when a browser was found";
        for (int i = 0; i < 250 && !Exists(record); ++i) ::Sleep(20);
    });
    std::ifstream file(record, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), kAddress);
    EXPECT_FALSE(Exists(TempPagePath()));
}

}  // namespace

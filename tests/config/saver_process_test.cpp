/*
 * Starts the real saver program with different command lines and checks that the configuration
 * sheet opens and that the program ends after OK or Cancel. The sheet lives in another process, so
 * it is recognised by its tab control among that process's visible windows. The settings key is
 * deleted before and after each case, so a value found afterwards was saved during that case.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"

namespace {

struct ConfigureCase {
    const char* name;
    const char* arguments;
    bool pressOk;
};

HWND FindSheetOf(DWORD processId) {
    for (HWND window : WindowsOfProcess(processId)) {
        if (::IsWindowVisible(window) && ::FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr)) return window;
    }
    return nullptr;
}

class SaverConfigures : public ::testing::TestWithParam<ConfigureCase> {
protected:
    SaverConfigures() { DeleteSaverKey(); }
    ~SaverConfigures() override { DeleteSaverKey(); }
};

TEST_P(SaverConfigures, TheCommandLineOpensTheSheet) {
    const ConfigureCase& c = GetParam();
    ChildProcess saver;
    ASSERT_TRUE(saver.Start(SaverProgram(), c.arguments));
    HWND sheet = nullptr;
    // Tries up to 500 times, 20 ms apart, which gives the program about ten seconds to show its
    // sheet.
    for (int i = 0; i < 500 && !(sheet = FindSheetOf(saver.Id())); ++i) ::Sleep(20);
    ASSERT_NE(sheet, nullptr) << "no configuration sheet for \"" << c.arguments << "\"";
    char caption[128] = {};
    ::GetWindowTextA(sheet, caption, sizeof(caption));
    EXPECT_STREQ(caption, "Pictavo Velorin Screen Saver");
    HWND tabs = ::FindWindowExA(sheet, nullptr, WC_TABCONTROLA, nullptr);
    // This message carries no pointer, so it works across the process boundary.
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 6);

    ::PostMessageA(::GetDlgItem(sheet, c.pressOk ? IDOK : IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(saver.Wait(10000)) << "the program ends with the sheet";
    // The flag doubles as the expectation: OK must have written both values, Cancel neither.
    EXPECT_EQ(SaverValueExists("ShowTicker"), c.pressOk);
    EXPECT_EQ(SaverValueExists("LeaveTails"), c.pressOk);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, SaverConfigures,
                         ::testing::Values(ConfigureCase{"SlashC", "/c", true}, ConfigureCase{"DashUpperC", "-C", false},
                                           ConfigureCase{"NoArguments", "", false},
                                           ConfigureCase{"FullScreenWithMore", "/s 1", true}),
                         [](const ::testing::TestParamInfo<ConfigureCase>& info) { return info.param.name; });

}  // namespace

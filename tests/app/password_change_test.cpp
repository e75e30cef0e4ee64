#include <gtest/gtest.h>

#include <string>

#include "saver/app/password_change.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"

namespace {

class PasswordChangeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTestModules(); }
    void TearDown() override { ResetTestModules(); }

    // Runs "/a" in the given form and returns the owner window the module was given.
    HWND RunChange(const std::string& arguments, bool windows95) {
        SaverRunner runner("password-change", {windows95, false, true});
        EXPECT_TRUE(runner.Start(arguments));
        // Starts at 1 so that a wait which never fills it in cannot pass for a clean exit.
        DWORD exitCode = 1;
        EXPECT_TRUE(runner.WaitForExit(10000, &exitCode)) << arguments;
        EXPECT_EQ(exitCode, 0u);
        EXPECT_TRUE(WindowsOfProcess(runner.Process().Id()).empty());
        // The record holds the handle as a DWORD. Window handles have 32 significant bits even in
        // a 64-bit process, so widening it again gives a comparable HWND.
        return reinterpret_cast<HWND>(static_cast<UINT_PTR>(TestModuleDword("ChangeOwner")));
    }
};

TEST_F(PasswordChangeTest, OwnerFromTheCommandLine) {
    HWND owner = ::CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const std::string handle = std::to_string(reinterpret_cast<UINT_PTR>(owner));
    for (const std::string& form : {"/a " + handle, "a " + handle, "-A   " + handle}) {
        ResetTestModules();
        EXPECT_EQ(RunChange(form, true), owner) << form;
        EXPECT_EQ(TestModuleDword("ChangeCalls"), 1u);
        EXPECT_EQ(TestModuleString("ChangeProvider"), "SCRSAVE");
        EXPECT_EQ(TestModuleDword("ChangeFlags"), 0u);
        EXPECT_EQ(TestModuleDword("ChangeReserved"), 0u);
    }
    ::DestroyWindow(owner);
}

TEST_F(PasswordChangeTest, WithoutAWindowTheForegroundWindowOwnsTheDialog) {
    HWND foreground = ::CreateWindowExA(0, "STATIC", "foreground", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                        nullptr, nullptr, nullptr);
    ::SetForegroundWindow(foreground);
    PumpMessagesFor(100);
    // No number, a number that names no window and text without digits must all end at the
    // foreground window.
    for (const char* form : {"/a", "/a 12345678", "/a x"}) {
        ResetTestModules();
        EXPECT_EQ(RunChange(form, true), ::GetForegroundWindow()) << form;
        EXPECT_EQ(TestModuleDword("ChangeCalls"), 1u) << form;
    }
    ::DestroyWindow(foreground);
}

TEST_F(PasswordChangeTest, NothingHappensOnOtherPlatforms) {
    RunChange("/a 1234", false);
    EXPECT_EQ(TestModuleDword("ChangeCalls"), 0u);
}

TEST(ParseDecimalTest, LeadingDigitsOnly) {
    struct Case { const char* text; unsigned long value; };
    // Parsing stops at the first character that is not a digit and skips neither blanks nor signs:
    // "12ab" gives 12, but " 5" and "+5" give 0.
    const Case cases[] = {{"1234", 1234}, {"12ab", 12}, {"", 0}, {" 5", 0}, {"-5", 0}, {"+5", 0}, {"007", 7}};
    for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

}  // namespace

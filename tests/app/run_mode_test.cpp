/*
 * Checks how a command line becomes a run mode and the data that goes with it. DecideRunMode takes
 * both the raw text and the split words; Args makes the words from the same text so that the two
 * agree. The table covers the choice of mode, and the later tests cover the text handed to the
 * password change and the parent handle handed to the preview.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "saver/app/run_mode.h"

namespace {

// Splits a command line on blanks the way the C runtime does for these simple forms.
std::vector<std::string> Args(const std::string& commandLine) {
    // The program name comes first, as in argv, so an empty command line still gives one element
    // and "/c 1234" gives three.
    std::vector<std::string> args = {"Images.scr"};
    std::istringstream words(commandLine);
    for (std::string word; words >> word;) args.push_back(word);
    return args;
}

struct DispatchCase {
    const char* commandLine;
    RunMode mode;
};

class DispatchTable : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTable, PicksTheMode) {
    const DispatchCase& c = GetParam();
    EXPECT_EQ(DecideRunMode(c.commandLine, Args(c.commandLine)).mode, c.mode) << '"' << c.commandLine << '"';
}

// One optional '/' or '-' may precede the letter, in either case. "/s" counts only when it stands
// alone, so "/s 1" configures, while "/a" and "/p" accept a further word. Unknown switches, "//s"
// and "/sc" fall back to Configure.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, DispatchTable,
    ::testing::Values(DispatchCase{"", RunMode::Configure}, DispatchCase{"/c", RunMode::Configure},
                      DispatchCase{"-c", RunMode::Configure}, DispatchCase{"-C", RunMode::Configure},
                      DispatchCase{"/C", RunMode::Configure}, DispatchCase{"c", RunMode::Configure},
                      DispatchCase{"/c:1234", RunMode::Configure}, DispatchCase{"/c 1234", RunMode::Configure},
                      DispatchCase{"/s", RunMode::FullScreen}, DispatchCase{"/S", RunMode::FullScreen},
                      DispatchCase{"-s", RunMode::FullScreen}, DispatchCase{"S", RunMode::FullScreen},
                      DispatchCase{"/s 1", RunMode::Configure}, DispatchCase{"/s anything", RunMode::Configure},
                      DispatchCase{"/a 1234", RunMode::PasswordChange}, DispatchCase{"a 1234", RunMode::PasswordChange},
                      DispatchCase{"-A", RunMode::PasswordChange}, DispatchCase{"/p 1234", RunMode::Preview},
                      DispatchCase{"/P 1234", RunMode::Preview}, DispatchCase{"p 77", RunMode::Preview},
                      DispatchCase{"/p", RunMode::Preview}, DispatchCase{"/x", RunMode::Configure},
                      DispatchCase{"hello", RunMode::Configure}, DispatchCase{"//s", RunMode::Configure},
                      DispatchCase{"/sc", RunMode::Configure}));

TEST(Dispatch, NoArgumentsConfiguresEvenWithBlankText) {
    // The text is not empty here, but it holds no word beyond the program name.
    EXPECT_EQ(DecideRunMode("   ", {"Images.scr"}).mode, RunMode::Configure);
}

TEST(Dispatch, PasswordChangeGetsTheTextAfterTheSwitch) {
    struct Case { const char* line; const char* rest; };
    // Blanks after the switch are dropped, a tab included, but the rest is kept whole: "a   987 x"
    // gives "987 x".
    const Case cases[] = {{"/a 1234", "1234"}, {"a   987 x", "987 x"}, {"-a", ""}, {"/A\t55", "55"}};
    for (const Case& c : cases)
        EXPECT_EQ(DecideRunMode(c.line, Args(c.line)).passwordChangeText, c.rest) << c.line;
}

TEST(Dispatch, PreviewReadsTheParentHandle) {
    // A missing or unreadable number gives parent 0; the table above shows that "/p" alone is
    // still Preview.
    EXPECT_EQ(DecideRunMode("/p 1234", Args("/p 1234")).previewParent, 1234);
    EXPECT_EQ(DecideRunMode("/p", Args("/p")).previewParent, 0);
    EXPECT_EQ(DecideRunMode("/p abc", Args("/p abc")).previewParent, 0);
}

TEST(Dispatch, PreviewHandleParsing) {
    struct Case { const char* text; intptr_t value; };
    // Unlike ParseDecimal, this accepts leading blanks and a sign. It stops at the first other
    // character, and a number that is too large is held at 2147483647 instead of wrapping.
    const Case cases[] = {{"1234", 1234}, {"  42", 42}, {"+7", 7}, {"-5", -5}, {"12ab", 12}, {"", 0},
                          {"x1", 0}, {"99999999999", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(ParsePreviewHandle(c.text), c.value) << c.text;
}

}  // namespace

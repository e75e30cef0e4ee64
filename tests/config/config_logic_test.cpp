#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/ddx_functions.h"
#include "saver/config/file_list_string.h"
#include "saver/settings/file_list_format.h"
#include "saver/config/page_rules.h"
#include "saver/config/photo_import_runner.h"
#include "saver/resources/config_ids.h"
#include "saver/settings/setting_values.h"

namespace {

void LowerAscii(std::string& text) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

TEST(EntryPrefixIndex, FindsEntriesBeginningWithAPathInAnyCase) {
    // The question is whether an entry begins with the path, not whether it equals it.
    // "c:\pics\a.pix" is found through "A.PIX.old", while "b.pix2" is longer than the entry
    // "b.pix" and is not found. The empty path begins every entry, but an index without entries
    // still answers FALSE.
    EntryPrefixIndex index({"C:\\Pics\\A.PIX.old", "C:\\Pics\\b.pix", ""}, LowerAscii);
    const struct {
        const char* path;
        BOOL listed;
    } cases[] = {{"c:\\pics\\a.pix", TRUE}, {"C:\\Pics\\b.pix", TRUE}, {"C:\\Pics\\b.pix2", FALSE},
                 {"C:\\Pics\\c.pix", FALSE}, {"C:\\Pic", TRUE}, {"", TRUE}, {"D:\\", FALSE}};
    for (const auto& c : cases) EXPECT_EQ(index.HasEntryBeginningWith(c.path), c.listed) << c.path;
    // An entry added after construction has to be found in any case as well.
    index.Add("C:\\Pics\\c.pix");
    EXPECT_TRUE(index.HasEntryBeginningWith("C:\\PICS\\C.PIX"));
    EXPECT_FALSE(EntryPrefixIndex({}, LowerAscii).HasEntryBeginningWith(""));
}

TEST(WidestEntryWidth, MeasuresOnlyTheWidestEstimateWhenTheFontAddsUp) {
    int advance[256] = {};
    for (int& width : advance) width = 5;
    advance['W'] = 11;
    // By the advance table these come to 20, 22, 35 and 11 pixels, so "aaaaaaa" is the one to
    // measure.
    const std::vector<CString> entries = {"aaaa", "WW", "aaaaaaa", "W"};
    int measured = 0;
    // Counts its calls, so the tests can tell how many entries were really measured.
    auto additive = [&](const CString& text) {
        ++measured;
        int width = 0;
        for (const char ch : text.str()) width += advance[static_cast<unsigned char>(ch)];
        return width;
    };
    EXPECT_EQ(WidestEntryWidth(entries, advance, additive), 35);
    EXPECT_EQ(measured, 1);
    // A font with an overhang (one extra pixel a text): every entry is measured.
    measured = 0;
    // "aaaaaaa" now measures 36 against an estimate of 35, so the estimates cannot be relied on.
    // Measuring every entry finds "WW" at 22 + 20 = 42, which its estimate of 22 would have
    // hidden. The five calls are that one trial and the four entries.
    auto overhang = [&](const CString& text) { return additive(text) + (text == "WW" ? 20 : 1); };
    EXPECT_EQ(WidestEntryWidth(entries, advance, overhang), 42);
    EXPECT_EQ(measured, 5);
    measured = 0;
    // Without an advance table there is nothing to estimate from, so each of the four entries is
    // measured.
    EXPECT_EQ(WidestEntryWidth(entries, nullptr, additive), 35);
    EXPECT_EQ(measured, 4);
    EXPECT_EQ(WidestEntryWidth({}, advance, additive), 0);
}

std::vector<std::string> Texts(const std::vector<CString>& entries) {
    std::vector<std::string> texts;
    for (const CString& entry : entries) texts.push_back(entry.str());
    return texts;
}

struct SplitCase {
    const char* files;
    std::vector<std::string> entries;
    const char* joined;  // what saving the entries writes back
};

TEST(FileListString, SplitsAndJoins) {
    // The bar ends an entry instead of separating two: "|" is one empty entry and "||" is two. A
    // last entry without its bar is still taken, and joining adds the bar, so only that form
    // changes on a round trip.
    const SplitCase cases[] = {
        {"", {}, ""},
        {"C:\\a.pix|", {"C:\\a.pix"}, "C:\\a.pix|"},
        {"C:\\a.pix|C:\\b.pix|", {"C:\\a.pix", "C:\\b.pix"}, "C:\\a.pix|C:\\b.pix|"},
        {"C:\\a.pix||C:\\b.pix|", {"C:\\a.pix", "", "C:\\b.pix"}, "C:\\a.pix||C:\\b.pix|"},
        {"C:\\a.pix|C:\\b.pix", {"C:\\a.pix", "C:\\b.pix"}, "C:\\a.pix|C:\\b.pix|"},
        {"|", {""}, "|"},
        {"||", {"", ""}, "||"},
    };
    for (const SplitCase& c : cases) {
        const std::vector<CString> entries = SplitFileList(c.files);
        EXPECT_EQ(Texts(entries), c.entries) << c.files;
        EXPECT_EQ(JoinFileList(entries).str(), c.joined) << c.files;
    }
}

struct SelectionCase {
    std::string buffer;  // as the Open dialog fills it, NULs included
    const char* folder;
    std::vector<std::string> paths;
};

TEST(FileListString, ReadsTheOpenDialogsMultipleSelection) {
    using namespace std::string_literals;
    // The buffer holds the folder and then the names, each ended by a NUL. The s suffix keeps the
    // embedded NULs, where a plain literal would be cut at the first. A name starting with a digit
    // from 0 to 7 would be read as part of the \0 escape before it. "D:\" loses its backslash as a
    // folder, so the joined paths contain just one.
    const SelectionCase cases[] = {
        {"C:\\pix\0a.pix\0b.pix\0\0"s, "C:\\pix", {"C:\\pix\\a.pix", "C:\\pix\\b.pix"}},
        {"D:\\\0a.pix\0b.pix\0\0"s, "D:", {"D:\\a.pix", "D:\\b.pix"}},
        {"C:\\pix\0\0"s, "C:\\pix", {}},
        // Cut short: a name without its terminator is not taken.
        {"C:\\pix\0a.pix\0b.p"s, "C:\\pix", {"C:\\pix\\a.pix"}},
        {""s, "", {}},
    };
    for (const SelectionCase& c : cases) {
        // The size excludes the NUL that std::string keeps behind its data, so the cut-off "b.p"
        // really has no terminator within the range.
        const OpenDialogSelection selection = ParseMultipleSelection(c.buffer.data(), c.buffer.size());
        EXPECT_EQ(selection.folder.str(), c.folder);
        EXPECT_EQ(Texts(selection.paths), c.paths);
    }
    EXPECT_EQ(FolderOfPath("C:\\pix\\a.pix").str(), "C:\\pix");
    EXPECT_EQ(FolderOfPath("a.pix").str(), "");
}

// The member pointer selects whether the enabled or the visible state is read. For a control
// without a rule it records a failure and returns -1, which equals neither TRUE nor FALSE, so the
// caller's comparison fails too.
BOOL RuleFor(const std::vector<ControlRule>& rules, int id, BOOL ControlRule::*field) {
    const auto found = std::find_if(rules.begin(), rules.end(), [id](const ControlRule& r) { return r.id == id; });
    EXPECT_NE(found, rules.end()) << id;
    return found == rules.end() ? -1 : (*found).*field;
}

TEST(PageRules, FilesPage) {
    struct Case { int changeMode, fileMode, count; BOOL seconds, cycle, removeSelected, directoryShown; };
    // Change mode 1 enables both the seconds and the cycle order, mode 2 only the cycle order, and
    // mode 0 neither. File mode 1 shows the directory controls in place of the file list, and
    // removing needs a count above 0.
    const Case cases[] = {
        {0, 0, 0, FALSE, FALSE, FALSE, FALSE}, {1, 0, 2, TRUE, TRUE, TRUE, FALSE},
        {2, 1, 0, FALSE, TRUE, FALSE, TRUE},   {0, 1, 3, FALSE, FALSE, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        const auto rules = FilesPageRules(c.changeMode, c.fileMode, c.count);
        for (int id : {IDC_CHANGE_SECONDS, IDC_SECONDS_SPIN, IDC_SECONDS_LABEL})
            EXPECT_EQ(RuleFor(rules, id, &ControlRule::enabled), c.seconds);
        // These take their two states from different inputs: enabled from the change mode, visible
        // from the file mode.
        for (int id : {IDC_CYCLE_GROUP, IDC_CYCLE_ALPHABETICAL, IDC_CYCLE_RANDOM}) {
            EXPECT_EQ(RuleFor(rules, id, &ControlRule::enabled), c.cycle);
            EXPECT_EQ(RuleFor(rules, id, &ControlRule::visible), c.directoryShown);
        }
        EXPECT_EQ(RuleFor(rules, IDC_REMOVE_SELECTED, &ControlRule::enabled), c.removeSelected);
        for (int id : {IDC_DIRECTORY, IDC_DIRECTORY_NOTE, IDC_SELECT_DIRECTORY})
            EXPECT_EQ(RuleFor(rules, id, &ControlRule::visible), c.directoryShown);
        for (int id : {IDC_FILE_LIST, IDC_FILE_LIST_NOTE, IDC_ADD_FILE, IDC_REMOVE_SELECTED, IDC_REMOVE_ALL})
            EXPECT_EQ(RuleFor(rules, id, &ControlRule::visible), !c.directoryShown);
    }
}

TEST(PageRules, MyPhotosShowsTheFolderOrdersAndNoOtherSource) {
    const auto rules = FilesPageRules(CHANGE_AFTER_SECONDS, SOURCE_MY_PHOTOS, 2);
    for (int id : {IDC_CYCLE_GROUP, IDC_CYCLE_ALPHABETICAL, IDC_CYCLE_RANDOM, IDC_CYCLE_ONCE}) {
        EXPECT_TRUE(RuleFor(rules, id, &ControlRule::visible)) << id;
        EXPECT_TRUE(RuleFor(rules, id, &ControlRule::enabled)) << id;
    }
    for (int id : {IDC_FILE_LIST, IDC_ADD_FILE, IDC_LIST_IN_ORDER, IDC_DIRECTORY, IDC_SELECT_DIRECTORY})
        EXPECT_FALSE(RuleFor(rules, id, &ControlRule::visible)) << id;
}

TEST(PageRules, MyPhotosGroupFollowsTheImport) {
    struct Case {
        const char* what;
        MyPhotosView view;
        int id;
        BOOL enabled, visible;
    };
    const Case cases[] = {
        {"another source", {FALSE, 1, TRUE, TRUE, FALSE, FALSE, 0}, IDC_BRING_IN_NOW, TRUE, FALSE},
        {"no folders, nothing shown", {TRUE, 0, FALSE, FALSE, FALSE, FALSE, 0}, IDC_BRING_IN_NOW, FALSE, TRUE},
        // An empty list still takes the pictures of removed folders away.
        {"no folders, pictures shown", {TRUE, 0, FALSE, TRUE, FALSE, FALSE, 0}, IDC_BRING_IN_NOW, TRUE, TRUE},
        {"importing hides Bring In Now", {TRUE, 1, FALSE, FALSE, TRUE, FALSE, 0}, IDC_BRING_IN_NOW, TRUE, FALSE},
        {"importing shows Cancel", {TRUE, 1, FALSE, FALSE, TRUE, FALSE, 0}, IDC_CANCEL_IMPORT, TRUE, TRUE},
        {"importing shows the bar", {TRUE, 1, FALSE, FALSE, TRUE, FALSE, 0}, IDC_IMPORT_PROGRESS, TRUE, TRUE},
        {"idle hides the bar", {TRUE, 1, FALSE, FALSE, FALSE, TRUE, 0}, IDC_IMPORT_PROGRESS, TRUE, FALSE},
        {"folders fixed while importing", {TRUE, 1, TRUE, FALSE, TRUE, FALSE, 0}, IDC_REMOVE_PHOTO_FOLDER, FALSE, TRUE},
        {"remove needs a selection", {TRUE, 1, FALSE, FALSE, FALSE, FALSE, 0}, IDC_REMOVE_PHOTO_FOLDER, FALSE, TRUE},
        {"remove with a selection", {TRUE, 1, TRUE, FALSE, FALSE, FALSE, 0}, IDC_REMOVE_PHOTO_FOLDER, TRUE, TRUE},
        {"failures after the end", {TRUE, 1, FALSE, FALSE, FALSE, TRUE, 2}, IDC_SHOW_FAILURES, TRUE, TRUE},
        {"no failures", {TRUE, 1, FALSE, FALSE, FALSE, TRUE, 0}, IDC_SHOW_FAILURES, FALSE, FALSE},
        {"the summary stays", {TRUE, 1, FALSE, FALSE, FALSE, TRUE, 0}, IDC_IMPORT_PHOTO, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        const auto rules = MyPhotosRules(c.view);
        EXPECT_EQ(RuleFor(rules, c.id, &ControlRule::enabled), c.enabled) << c.what;
        EXPECT_EQ(RuleFor(rules, c.id, &ControlRule::visible), c.visible) << c.what;
    }
}

TEST(ImportLines, WholeLinesOnlyAndNoneLongerThanTheLimit) {
    std::string pending;
    std::vector<std::string> lines;
    bool dropping = false;
    pending = "one\ntw";
    TakeCompleteLines(pending, lines, 8, dropping);
    EXPECT_EQ(lines, (std::vector<std::string>{"one"}));
    EXPECT_EQ(pending, "tw");
    pending += "o\n\nthree\r\n";
    TakeCompleteLines(pending, lines, 8, dropping);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three\r"}));
    // A line that outgrows the limit is dropped whole, however it arrives.
    lines.clear();
    pending = "0123456789";
    TakeCompleteLines(pending, lines, 8, dropping);
    EXPECT_TRUE(pending.empty());
    pending = "more of it\nnext\n";
    TakeCompleteLines(pending, lines, 8, dropping);
    EXPECT_EQ(lines, (std::vector<std::string>{"next"}));
    pending = "123456789\nok\n";
    TakeCompleteLines(pending, lines, 8, dropping);
    EXPECT_EQ(lines, (std::vector<std::string>{"next", "ok"}));
}

TEST(PageRules, TickerPageNarrowsOnlyWhileTheTickerIsShown) {
    struct Case { TickerChoices choices; int id; BOOL enabled; };
    // The first flag governs the ticker as a whole; when it is FALSE the dependent controls are
    // off whatever the other four say. Those four each govern their own details, such as the date
    // format. IDC_SHOW_DATE stays enabled while its own flag is FALSE, or the user could not
    // switch it on again.
    const Case cases[] = {
        {{TRUE, TRUE, TRUE, TRUE, TRUE}, IDC_DATE_FORMAT, TRUE},
        {{TRUE, FALSE, TRUE, TRUE, TRUE}, IDC_DATE_FORMAT_LABEL, FALSE},
        {{TRUE, TRUE, FALSE, TRUE, TRUE}, IDC_TIME_FORMAT, FALSE},
        {{TRUE, TRUE, TRUE, FALSE, TRUE}, IDC_INCLUDE_EXTENSION, FALSE},
        {{TRUE, TRUE, TRUE, TRUE, FALSE}, IDC_PERSONAL_MESSAGE, FALSE},
        {{TRUE, FALSE, FALSE, FALSE, FALSE}, IDC_SHOW_DATE, TRUE},
        {{FALSE, TRUE, TRUE, TRUE, TRUE}, IDC_DATE_FORMAT, FALSE},
        {{FALSE, TRUE, TRUE, TRUE, TRUE}, IDC_SELECT_FONT_COLOR, FALSE},
        {{FALSE, TRUE, TRUE, TRUE, TRUE}, IDC_NO_MOVEMENT, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleFor(TickerPageRules(c.choices), c.id, &ControlRule::enabled), c.enabled) << c.id;
    // A rule for IDC_SHOW_TICKER could disable the very control that brings the ticker back.
    for (const ControlRule& rule : TickerPageRules({FALSE, TRUE, TRUE, TRUE, TRUE})) {
        EXPECT_NE(rule.id, IDC_SHOW_TICKER);
        EXPECT_NE(rule.id, IDC_FONT_COLOR_SWATCH);
    }
}

TEST(PageRules, TransitionsAndImagePages) {
    struct Case { BOOL enable, automatic, autoEnabled, listEnabled; };
    // The effect list is open only when transitions are on and not automatic; the automatic choice
    // depends on the first flag alone.
    const Case cases[] = {{TRUE, TRUE, TRUE, FALSE}, {TRUE, FALSE, TRUE, TRUE},
                          {FALSE, FALSE, FALSE, FALSE}, {FALSE, TRUE, FALSE, FALSE}};
    for (const Case& c : cases) {
        const auto rules = TransitionsPageRules(c.enable, c.automatic);
        EXPECT_EQ(RuleFor(rules, IDC_AUTO_TRANSITION, &ControlRule::enabled), c.autoEnabled);
        EXPECT_EQ(RuleFor(rules, IDC_TRANSITION_EFFECT, &ControlRule::enabled), c.listEnabled);
        EXPECT_EQ(RuleFor(rules, IDC_TRANSITION_LABEL, &ControlRule::enabled), c.listEnabled);
    }
    // Movement 2 is the one choice that disables the speed controls.
    for (int movement : {0, 1, 2})
        for (int id : {IDC_SPEED_LABEL, IDC_SPEED_SLIDER, IDC_SPEED})
            EXPECT_EQ(RuleFor(ImagePageRules(movement), id, &ControlRule::enabled), movement != 2);
}

TEST(DataExchangeText, UnsignedNumbers) {
    struct Case { const char* text; BOOL ok; DWORD value; };
    // Blanks around the number are accepted, but signs, inner blanks and trailing letters are not.
    // 4294967295 is the largest DWORD, and one more is refused instead of wrapping to 0.
    const Case cases[] = {
        {"30", TRUE, 30}, {"  42 ", TRUE, 42}, {"0", TRUE, 0}, {"4294967295", TRUE, 4294967295u},
        {"4294967296", FALSE, 0}, {"99999999999999999999", FALSE, 0}, {"-1", FALSE, 0}, {"+1", FALSE, 0},
        {"", FALSE, 0}, {"   ", FALSE, 0}, {"12ab", FALSE, 0}, {"abc", FALSE, 0}, {"1 2", FALSE, 0},
    };
    for (const Case& c : cases) {
        DWORD value = 12345;
        EXPECT_EQ(ParseUnsignedText(c.text, &value), c.ok) << '"' << c.text << '"';
        const DWORD expected = c.ok ? c.value : 12345u;  // a failed parse leaves the value
        EXPECT_EQ(value, expected) << c.text;
    }
}

TEST(DataExchangeText, MessageArguments) {
    EXPECT_EQ(FormatMessageArguments("Please enter an integer between %1 and %2.", "1", "100000").str(),
              "Please enter an integer between 1 and 100000.");
    EXPECT_EQ(FormatMessageArguments("Please enter no more than %1 characters.", "512").str(),
              "Please enter no more than 512 characters.");
    // Arguments are placed by number, not by order of appearance, and a percent sign without a
    // number stays as it is.
    EXPECT_EQ(FormatMessageArguments("%2%1 100%", "a", "b").str(), "ba 100%");
}

}  // namespace

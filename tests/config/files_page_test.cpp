#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "saver/core/folder_cache.h"
#include "saver/core/folder_listing.h"
#include "saver/core/join_halves.h"
#include "saver/core/kept_listing_file.h"
#include "saver/resources/config_ids.h"
#include "saver/settings/setting_values.h"
#include "saver/slideshow/current_file_advance.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/folder_listing.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

// The controls shown for each of the two file modes. A control added to one mode belongs in its
// array, or the test of the mode switch will not notice it staying visible in the other mode.
const int kListGroup[] = {IDC_FILE_LIST, IDC_FILE_LIST_NOTE, IDC_ADD_FILE, IDC_REMOVE_SELECTED, IDC_REMOVE_ALL};
const int kDirectoryGroup[] = {IDC_DIRECTORY_NOTE, IDC_DIRECTORY, IDC_SELECT_DIRECTORY,
                               IDC_CYCLE_GROUP, IDC_CYCLE_ALPHABETICAL, IDC_CYCLE_RANDOM};
const int kSecondsControls[] = {IDC_CHANGE_SECONDS, IDC_SECONDS_SPIN, IDC_SECONDS_LABEL};
// These are also part of kDirectoryGroup: the file mode decides whether they are shown, the change
// mode whether they are enabled. The two properties are tested apart.
const int kCycleControls[] = {IDC_CYCLE_GROUP, IDC_CYCLE_ALPHABETICAL, IDC_CYCLE_RANDOM};

// A failed read is recorded as a test failure but does not stop the test, so comparing the result
// with an empty string also demands that the value could be read.
std::string SavedFiles() {
    std::string files;
    EXPECT_TRUE(ReadSaverString("Files", &files));
    return files;
}

// Reads the entries from the list box itself, in the order shown, so that a test compares what the
// user sees and not the saved string. An empty entry stays in the result as an empty string.
std::vector<std::string> ListEntries(SheetDriver& user) {
    HWND list = user.Control(IDC_FILE_LIST);
    std::vector<std::string> entries;
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXT is not told how large the buffer is, so an entry read through here has to fit
        // in 1024 bytes with its terminating null.
        char text[1024] = {};
        ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

TEST_F(ConfigTest, FileModeSwapsTheTwoGroups) {
    RunSheet([](SheetDriver& user) {
        // Going to the directory, to the list and back to the directory makes each group both
        // appear and disappear, so a switch that works in one direction only would fail.
        for (int mode : {IDC_USE_DIRECTORY, IDC_USE_FILE_LIST, IDC_USE_DIRECTORY}) {
            user.Click(mode);
            const bool directory = mode == IDC_USE_DIRECTORY;
            for (int id : kListGroup) EXPECT_EQ(user.IsShown(id), !directory) << id;
            for (int id : kDirectoryGroup) EXPECT_EQ(user.IsShown(id), directory) << id;
        }
        EXPECT_TRUE(user.ApplyEnabled());
    });
}

TEST_F(ConfigTest, ChangeModeEnablesSecondsAndCycleOrder) {
    struct Case { int radio; bool seconds; bool cycle; };
    // The last row repeats the first on purpose: by then the cycle controls have been enabled, so
    // it checks that they are disabled again. Changing at each run needs an order but no seconds,
    // hence false and true.
    const Case cases[] = {{IDC_CHANGE_NEVER, false, false}, {IDC_CHANGE_AFTER, true, true},
                          {IDC_CHANGE_EACH_RUN, false, true}, {IDC_CHANGE_NEVER, false, false}};
    // Mode 1 is the directory mode, the one in which the cycle controls are shown.
    WriteSaverDword("FileMode", 1);
    RunSheet([&cases](SheetDriver& user) {
        for (const Case& c : cases) {
            user.Click(c.radio);
            for (int id : kSecondsControls) EXPECT_EQ(user.IsEnabled(id), c.seconds) << c.radio << " " << id;
            for (int id : kCycleControls) EXPECT_EQ(user.IsEnabled(id), c.cycle) << c.radio << " " << id;
        }
        // The spin button's range ends at 10000, although a typed value may go up to 100000, as
        // SecondsValidation shows. The two limits are separate, and changing one does not imply
        // the other.
        int lower = 0, upper = 0;
        ::SendMessageA(user.Control(IDC_SECONDS_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                       reinterpret_cast<LPARAM>(&upper));
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 10000);
    });
}

// One refused text. The message depends on the kind of mistake: text that is no unsigned number,
// such as "abc", "-5" or an empty field, asks for a positive integer, while a number outside the
// limits, such as 0 or 100001, names the range. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct SecondsCase {
    const char* name;
    const char* typed;
    const char* message;
};

class SecondsValidation : public ConfigTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsValidation, BadSecondsAreReportedAndKeepTheFocus) {
    const SecondsCase c = GetParam();
    RunSheet([&c](SheetDriver& user) {
        user.Click(IDC_CHANGE_AFTER);
        user.SetText(IDC_CHANGE_SECONDS, c.typed);
        // Switching the file mode makes the page read its fields, and that raises the message. The
        // click is posted because the message box stays open until the test answers it further
        // down.
        user.PostClick(IDC_USE_DIRECTORY);
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(message), c.message);
        user.Answer(message, IDOK);
        user.Settle();
        EXPECT_EQ(user.Focus(), user.Control(IDC_CHANGE_SECONDS));
        // The file mode comes later in the exchange: it has not switched yet.
        EXPECT_FALSE(user.IsShown(IDC_DIRECTORY));
        // The largest value accepted, one below the refused 100001. With the field corrected, the
        // same click on the directory mode now goes through.
        user.SetText(IDC_CHANGE_SECONDS, "100000");
        user.Click(IDC_USE_DIRECTORY);
        EXPECT_TRUE(user.IsShown(IDC_DIRECTORY));
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("ChangeTime"), 100000u);
    EXPECT_EQ(SavedDword("FileMode"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SecondsValidation,
    ::testing::Values(SecondsCase{"Letters", "abc", "Please enter a positive integer."},
                      SecondsCase{"Negative", "-5", "Please enter a positive integer."},
                      SecondsCase{"Empty", "", "Please enter a positive integer."},
                      SecondsCase{"Zero", "0", "Please enter an integer between 1 and 100000."},
                      SecondsCase{"AboveRange", "100001", "Please enter an integer between 1 and 100000."}),
    [](const ::testing::TestParamInfo<SecondsCase>& info) { return info.param.name; });

TEST_F(ConfigTest, FileListStringKeepsEmptyEntriesAndMissingSeparator) {
    // Two separators in a row enclose an empty entry, and the last path counts although no
    // separator follows it: this string gives three entries.
    WriteSaverString("Files", "C:\\a.pix||C:\\b.pix");
    RunSheet([](SheetDriver& user) {
        EXPECT_EQ(ListEntries(user), (std::vector<std::string>{"C:\\a.pix", "", "C:\\b.pix"}));
        EXPECT_TRUE(user.IsShown(IDC_FILE_LIST));
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedFiles(), "C:\\a.pix||C:\\b.pix") << "saved unchanged until the list is edited";
}

TEST_F(ConfigTest, RemovingRebuildsTheStringWithEverySeparator) {
    WriteSaverString("Files", "C:\\a.pix||C:\\b.pix");
    RunSheet([](SheetDriver& user) {
        ::SendMessageA(user.Control(IDC_FILE_LIST), LB_SETSEL, TRUE, 0);
        user.Click(IDC_REMOVE_SELECTED);
        // Removing the first entry leaves an empty one and b.pix. Each is written with a separator
        // after it, the last included, which gives "|C:\b.pix|" in the saved string checked below.
        EXPECT_EQ(ListEntries(user), (std::vector<std::string>{"", "C:\\b.pix"}));
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedFiles(), "|C:\\b.pix|");
}

// One way of removing the selected entry without the button. The function only sends the input;
// the selection is made by the test beforehand.
struct RemoveCase {
    const char* name;
    void (*remove)(SheetDriver& user);
};

// Sent straight to the list box, so the test does not depend on which control has the keyboard
// focus. The final 1 is the key's repeat count.
void PressDelete(SheetDriver& user) { ::SendMessageA(user.Control(IDC_FILE_LIST), WM_KEYDOWN, VK_DELETE, 1); }

// The item's rectangle is in the list's client coordinates, as the mouse message expects, so a
// point two pixels inside its corner hits the second entry. The list must hold at least two
// entries, with the second in view.
void DoubleClickSecondEntry(SheetDriver& user) {
    HWND list = user.Control(IDC_FILE_LIST);
    RECT item = {};
    ::SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(item.left + 2, item.top + 2));
}

class RemoveByKeyOrMouse : public ConfigTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveByKeyOrMouse, RemovesTheSelectionAndEnablesApply) {
    WriteSaverString("Files", "C:\\a.pix|C:\\b.pix|C:\\c.pix|");
    RunSheet([](SheetDriver& user) {
        // Checked before anything is removed, so that Apply being enabled afterwards can be put
        // down to the removal.
        EXPECT_FALSE(user.ApplyEnabled());
        ::SendMessageA(user.Control(IDC_FILE_LIST), LB_SETSEL, TRUE, 1);
        GetParam().remove(user);
        user.Settle();
        EXPECT_EQ(ListEntries(user), (std::vector<std::string>{"C:\\a.pix", "C:\\c.pix"}));
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressApply();
    });
    EXPECT_EQ(SavedFiles(), "C:\\a.pix|C:\\c.pix|");
}

INSTANTIATE_TEST_SUITE_P(Ways, RemoveByKeyOrMouse,
                         ::testing::Values(RemoveCase{"DeleteKey", PressDelete},
                                           RemoveCase{"DoubleClick", DoubleClickSecondEntry}),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) { return info.param.name; });

TEST_F(ConfigTest, RemoveAllAsksFirst) {
    WriteSaverString("Files", "C:\\a.pix|C:\\b.pix|");
    RunSheet([](SheetDriver& user) {
        // The question is asked twice in one sheet: the first answer, No, must leave both entries
        // and Apply as they were, and only then does Yes empty the list.
        user.PostClick(IDC_REMOVE_ALL);
        HWND question = user.WaitForDialog();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(question), "Do you really want to remove all the files from the list?");
        user.Answer(question, IDNO);
        EXPECT_EQ(ListEntries(user).size(), 2u);
        EXPECT_FALSE(user.ApplyEnabled()) << "No changes nothing";

        user.PostClick(IDC_REMOVE_ALL);
        question = user.WaitForDialog();
        ASSERT_NE(question, nullptr);
        user.Answer(question, IDYES);
        EXPECT_TRUE(ListEntries(user).empty());
        // With no entries left there is nothing to select, so the button for removing a selection
        // must be disabled too.
        EXPECT_FALSE(user.IsEnabled(IDC_REMOVE_SELECTED));
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedFiles(), "");
}

TEST_F(ConfigTest, HorizontalExtentCoversTheWidestEntry) {
    const std::string longEntry = "C:\\" + std::string(150, 'w') + ".pix";
    WriteSaverString("Files", "C:\\a.pix|" + longEntry + "|");
    RunSheet([&longEntry](SheetDriver& user) {
        HWND list = user.Control(IDC_FILE_LIST);
        // No font is selected into this device context, so the expected width is measured in the
        // font the context comes with. The equality below holds only while the page measures its
        // entries the same way.
        HDC dc = ::GetDC(list);
        SIZE size = {};
        ::GetTextExtentPoint32A(dc, longEntry.c_str(), static_cast<int>(longEntry.size()), &size);
        ::ReleaseDC(list, dc);
        EXPECT_EQ(::SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), size.cx);
        ::SendMessageA(list, LB_SETSEL, TRUE, 1);
        user.Click(IDC_REMOVE_SELECTED);
        // The extent must shrink once the widest entry is gone, so it has to be worked out again
        // from the remaining entries and not merely raised when a wider one arrives.
        EXPECT_LT(::SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), size.cx);
    });
}

TEST_F(ConfigTest, DirectoryIsLimitedTo512Characters) {
    WriteSaverDword("FileMode", 1);
    RunSheet([](SheetDriver& user) {
        EXPECT_EQ(::SendMessageA(user.Control(IDC_DIRECTORY), EM_GETLIMITTEXT, 0, 0), 512);
        // Text put in by a program passes the typing limit; the exchange still refuses it.
        user.SetText(IDC_DIRECTORY, "C:\\" + std::string(600, 'd'));
        // Leaving the page makes it check its fields. The 603 characters are refused, so the page
        // change is refused as well and the focus goes back to the directory.
        user.PostSelectPage(IMAGE_PAGE);
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(SheetDriver::DialogText(message), "Please enter no more than 512 characters.");
        user.Answer(message, IDOK);
        user.Settle();
        EXPECT_EQ(user.Focus(), user.Control(IDC_DIRECTORY));
        EXPECT_NE(user.Control(IDC_USE_DIRECTORY), nullptr) << "the page stays";
        // Three characters for "C:\" and 509 more make exactly 512, the longest text accepted.
        user.SetText(IDC_DIRECTORY, "C:\\" + std::string(509, 'd'));
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    std::string directory;
    EXPECT_TRUE(ReadSaverString("Directory", &directory));
    EXPECT_EQ(directory.size(), 512u);
}

TEST_F(ConfigTest, CancelledFolderBrowserChangesNothing) {
    WriteSaverDword("FileMode", 1);
    WriteSaverString("Directory", "C:\\pictures");
    RunSheet([](SheetDriver& user) {
        user.PostClick(IDC_SELECT_DIRECTORY);
        HWND browser = user.WaitForDialog();
        ASSERT_NE(browser, nullptr);
        // The title is searched for and not compared as a whole, so further text in the browser
        // dialog does not matter.
        EXPECT_NE(SheetDriver::DialogText(browser).find("Select a Starting Directory"), std::string::npos);
        user.Answer(browser, IDCANCEL);
        user.Settle();
        EXPECT_EQ(user.Text(IDC_DIRECTORY), "C:\\pictures");
        // Cancelling here leaves Apply disabled, unlike Add File, which enables it whatever comes
        // of its dialog.
        EXPECT_FALSE(user.ApplyEnabled());
    });
}

// The Open dialog's file name field (the edit of its combo box).
constexpr int kOpenFileNameField = 0x47c;

void MakeFiles(const std::string& dir, std::initializer_list<const char*> names) {
    // Each stream is a temporary that is closed at the end of its statement, so the files are
    // complete on disk when the function returns.
    for (const char* name : names) std::ofstream(dir + "\\" + name) << "x";
}

// Answers the Open dialog with one name, or with several names each in quotes. The ASSERT leaves
// only this helper, not the test that called it, so the caller carries on after a missing field.
void TypeIntoOpenDialog(SheetDriver& user, HWND dialog, const std::string& names) {
    HWND field = ::GetDlgItem(dialog, kOpenFileNameField);
    ASSERT_NE(field, nullptr);
    ::SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
    user.Answer(dialog, IDOK);
}

TEST_F(ConfigTest, AddFileAppendsUnlessAnEntryBeginsWithThePath) {
    const std::string dir = ScratchDir("add_files");
    MakeFiles(dir, {"a.pix", "b.pix", "c.pix"});
    // An entry that the chosen path "a.pix" is a prefix of, in other letters' case.
    const std::string listed = dir + "\\A.PIX.old";
    WriteSaverString("Files", listed + "|");
    // The Open dialog starts in this folder, so the bare names typed below stand for the files
    // made there.
    WriteSaverString("Last Dir", dir);
    RunSheet([&](SheetDriver& user) {
        user.PostClick(IDC_ADD_FILE);
        HWND dialog = user.WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        char title[128] = {};
        ::GetWindowTextA(dialog, title, sizeof(title));
        EXPECT_STREQ(title, "Screen Saver File Selection");
        TypeIntoOpenDialog(user, dialog, "a.pix");
        user.Settle();
        EXPECT_EQ(ListEntries(user), (std::vector<std::string>{listed}));
        EXPECT_TRUE(user.ApplyEnabled()) << "Add File marks the page changed whatever the outcome";

        user.PostClick(IDC_ADD_FILE);
        dialog = user.WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        // The entry already listed begins with the path of a.pix when letter case is ignored, so
        // a.pix is skipped again. The other two are appended in the order typed: c.pix, then
        // b.pix.
        TypeIntoOpenDialog(user, dialog, "\"c.pix\" \"a.pix\" \"b.pix\"");
        user.Settle();
        EXPECT_EQ(ListEntries(user), (std::vector<std::string>{listed, dir + "\\c.pix", dir + "\\b.pix"}));
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedFiles(), listed + "|" + dir + "\\c.pix|" + dir + "\\b.pix|");
    std::string lastDir;
    EXPECT_TRUE(ReadSaverString("Last Dir", &lastDir));
    EXPECT_EQ(lastDir, dir);
}

}  // namespace

namespace {

// Builds the saved form of a long list, with a separator after every entry: a count of 2 gives
// "C:\p\0.pix|C:\p\1.pix|".
std::string NumberedList(int count) {
    std::string files;
    for (int i = 0; i < count; ++i) files += "C:\\p\\" + std::to_string(i) + ".pix|";
    return files;
}

// More entries than are deleted one by one: the list is filled anew and keeps its order.
TEST_F(ConfigTest, RemovingManySelectedKeepsTheRestInOrder) {
    WriteSaverString("Files", NumberedList(100));
    RunSheet([](SheetDriver& user) {
        HWND list = user.Control(IDC_FILE_LIST);
        // Selects the 50 entries with even numbers, so the removals are spread over the whole list
        // and the odd numbers must remain in rising order.
        for (int i = 0; i < 100; i += 2) ::SendMessageA(list, LB_SETSEL, TRUE, i);
        ::SendMessageA(list, LB_SETTOPINDEX, 60, 0);
        user.Click(IDC_REMOVE_SELECTED);
        std::vector<std::string> expected;
        for (int i = 1; i < 100; i += 2) expected.push_back("C:\\p\\" + std::to_string(i) + ".pix");
        EXPECT_EQ(ListEntries(user), expected);
        EXPECT_EQ(::SendMessageA(list, LB_GETSELCOUNT, 0, 0), 0);
        // The view began at entry 60, but only 50 entries are left, so it cannot stay there. How
        // far it moves depends on how many rows fit, hence a check only that it did not jump to
        // the top.
        EXPECT_GT(::SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0) << "the view stays near where it was";
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    std::string expected;
    for (int i = 1; i < 100; i += 2) expected += "C:\\p\\" + std::to_string(i) + ".pix|";
    EXPECT_EQ(SavedFiles(), expected);
}

// The sheet keeps the listing of the folder the saver will show, so that the saver's first
// start there need not read it: the folder it opens with (when nothing else is applied),
// and the one applied; not one typed and then cancelled.
TEST_F(ConfigTest, TheAppliedFolderHasItsListingKept) {
    std::string folders[3];
    for (int i = 0; i < 3; ++i) {
        folders[i] = ScratchDir("sheet_listing_" + std::to_string(i));
        MakeFiles(folders[i], {"b.pix", "a.pix", "notes.txt"});
        SetFolderTimeMinuteAgo(folders[i]);
        ForgetKeptListing(folders[i].c_str());
    }
    const std::string& opened = folders[0];
    const std::string& applied = folders[1];
    const std::string& cancelled = folders[2];
    WriteSaverDword("FileMode", SOURCE_DIRECTORY);
    WriteSaverString("Directory", opened);
    RunSheet([&](SheetDriver& user) {
        user.PressCancel();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    RunSheet([&](SheetDriver& user) {
        user.SetText(IDC_DIRECTORY, applied);
        user.Click(IDC_CHANGE_EACH_RUN);
        user.PressApply();
        user.SetText(IDC_DIRECTORY, cancelled);
        user.Click(IDC_CYCLE_ALPHABETICAL);
        user.PressCancel();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    std::string directory;
    EXPECT_TRUE(ReadSaverString("Directory", &directory));
    EXPECT_EQ(directory, applied);
    for (const std::string& folder : {opened, applied}) {
        FolderListing kept;
        ASSERT_TRUE(ReadKeptListing(folder.c_str(), &kept)) << folder;
        EXPECT_EQ(kept.pictures.size(), 2u) << folder;
        EXPECT_EQ(kept.sorted.size(), 2u) << folder;
    }
    EXPECT_EQ(::GetFileAttributesA(KeptListingPath(cancelled.c_str())), INVALID_FILE_ATTRIBUTES);

    // The saver's starts take that listing as it stands (one it refused would be written
    // anew) and step through the folder in its order.
    const std::string keptPath = KeptListingPath(applied.c_str()).str();
    auto keptTime = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        EXPECT_TRUE(::GetFileAttributesExA(keptPath.c_str(), GetFileExInfoStandard, &data));
        return FileTimeTicks(data.ftLastWriteTime);
    };
    const uint64_t keptAt = keptTime();
    m_app->LoadSettings();
    m_app->Settings().CurrentFile = (applied + "\\a.pix").c_str();
    for (const char* expected : {"b.pix", "a.pix", "b.pix"}) {
        FolderCache run;
        ASSERT_TRUE(AdvanceToNextPicture(*m_app, m_app->m_hFindScan, run));
        EXPECT_EQ(m_app->Settings().CurrentFile, (applied + "\\" + expected).c_str());
    }
    EXPECT_EQ(keptTime(), keptAt);
}

// The shuffled orders: a third choice for the folder and a choice for the list, each shown
// with its source, enabled unless the picture never changes, saved on OK.
TEST_F(ConfigTest, ShuffledOrdersForTheFolderAndTheList) {
    // Only the folder's order is preset, and the sheet still opens in list mode. The preset must
    // therefore show up later, when the directory mode reveals the folder's choices.
    WriteSaverDword("DirChangeMode", ORDER_RANDOM_ONCE);
    RunSheet([](SheetDriver& user) {
        EXPECT_TRUE(user.IsShown(IDC_LIST_IN_ORDER));
        EXPECT_TRUE(user.IsShown(IDC_LIST_RANDOM_ONCE));
        EXPECT_FALSE(user.IsShown(IDC_CYCLE_ONCE));
        EXPECT_EQ(::SendMessageA(user.Control(IDC_LIST_IN_ORDER), BM_GETCHECK, 0, 0), BST_CHECKED);
        user.Click(IDC_LIST_RANDOM_ONCE);
        EXPECT_TRUE(user.ApplyEnabled());
        user.Click(IDC_CHANGE_NEVER);
        EXPECT_FALSE(user.IsEnabled(IDC_LIST_RANDOM_ONCE));
        user.Click(IDC_CHANGE_AFTER);
        user.Click(IDC_USE_DIRECTORY);
        EXPECT_FALSE(user.IsShown(IDC_LIST_RANDOM_ONCE));
        EXPECT_TRUE(user.IsShown(IDC_CYCLE_ONCE));
        EXPECT_TRUE(user.IsEnabled(IDC_CYCLE_ONCE));
        EXPECT_EQ(::SendMessageA(user.Control(IDC_CYCLE_ONCE), BM_GETCHECK, 0, 0), BST_CHECKED);
        // Moves the folder's order away from its preset value, so that the saved one proves that
        // OK wrote it. The list's order must be saved too, although its controls are hidden by
        // then.
        user.Click(IDC_CYCLE_RANDOM);
        user.PressOk();
        EXPECT_TRUE(user.WaitForSheetClosed());
    });
    EXPECT_EQ(SavedDword("ListChangeMode"), static_cast<DWORD>(LIST_RANDOM_ONCE));
    EXPECT_EQ(SavedDword("DirChangeMode"), static_cast<DWORD>(ORDER_RANDOM));
    EXPECT_EQ(SavedDword("FileMode"), 1u);
}

}  // namespace

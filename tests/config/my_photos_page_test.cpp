#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "framework/folder_creation.h"
#include "saver/core/import_progress.h"
#include "saver/core/my_photos.h"
#include "saver/resources/config_ids.h"
#include "saver/settings/setting_values.h"
#include "tests/config/sheet_driver.h"
#include "tests/support/fake_photo_tool.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

const int kMyPhotosGroup[] = {IDC_PHOTO_FOLDERS, IDC_ADD_PHOTO_FOLDER, IDC_REMOVE_PHOTO_FOLDER,
                              IDC_PHOTO_SUBFOLDERS, IDC_PHOTOS_WHILE_RUNNING, IDC_PHOTOS_STATUS,
                              IDC_BRING_IN_NOW, IDC_PHOTOS_HINT};
const int kOtherSources[] = {IDC_FILE_LIST, IDC_ADD_FILE, IDC_REMOVE_ALL, IDC_DIRECTORY, IDC_SELECT_DIRECTORY};
const int kCycleOrders[] = {IDC_CYCLE_GROUP, IDC_CYCLE_ALPHABETICAL, IDC_CYCLE_RANDOM, IDC_CYCLE_ONCE};

std::vector<std::string> Folders(SheetDriver& user) {
    HWND list = user.Control(IDC_PHOTO_FOLDERS);
    std::vector<std::string> folders;
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[MAX_PATH * 2] = {};
        ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        folders.push_back(text);
    }
    return folders;
}

// Chooses `folder` in the folder browser that Add Folder opens, as a click in its tree would.
void AddFolder(SheetDriver& user, const std::string& folder) {
    user.PostClick(IDC_ADD_PHOTO_FOLDER);
    HWND browser = user.WaitForDialog();
    ASSERT_NE(browser, nullptr);
    // The browser takes a selection once its tree is filled: ask until its selected item is
    // the folder.
    const std::string name = folder.substr(folder.rfind('\\') + 1);
    bool selected = false;
    for (int i = 0; i < 100 && !selected; ++i) {
        ::SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
        HWND tree = ::FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr);
        char text[MAX_PATH] = {};
        TVITEMA item = {};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        selected = item.hItem && ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) &&
                   name == text;
        if (!selected) ::Sleep(50);
    }
    ASSERT_TRUE(selected) << folder;
    user.Answer(browser, IDOK);
    user.Settle();
}

void SelectFolder(SheetDriver& user, int index) {
    HWND list = user.Control(IDC_PHOTO_FOLDERS);
    ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(user.Page(), WM_COMMAND, MAKEWPARAM(IDC_PHOTO_FOLDERS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Waits until the control's text contains `part`.
bool WaitForText(SheetDriver& user, int id, const std::string& part, DWORD milliseconds = 10000) {
    const DWORD start = ::GetTickCount();
    while (user.Text(id).find(part) == std::string::npos) {
        if (::GetTickCount() - start >= milliseconds) return false;
        ::Sleep(20);
    }
    return true;
}

std::string Line(const ImportProgress& event) { return "line " + FormatImportProgress(event) + "\n"; }

ImportProgress Found(int total, int upToDate) {
    ImportProgress event;
    event.kind = ImportProgress::Kind::Found;
    event.total = total;
    event.upToDate = upToDate;
    return event;
}

ImportProgress Photo(int done, int total, const std::string& path, const std::string& outcome) {
    ImportProgress event;
    event.kind = ImportProgress::Kind::Photo;
    event.done = done;
    event.total = total;
    event.path = path;
    event.text = outcome;
    return event;
}

ImportProgress Failure(const std::string& path, const std::string& why) {
    ImportProgress event;
    event.kind = ImportProgress::Kind::Failure;
    event.path = path;
    event.text = why;
    return event;
}

ImportProgress Summary(int made, int upToDate, int failed) {
    ImportProgress event;
    event.kind = ImportProgress::Kind::Summary;
    event.made = made;
    event.upToDate = upToDate;
    event.failed = failed;
    event.seconds = 1.5;
    return event;
}

TEST_F(ConfigTest, MyPhotosShowsItsGroupWithTheFolderOrdersAndKeepsItsChoices) {
    RunSheet([](SheetDriver& user) {
        user.Click(IDC_USE_MY_PHOTOS);
        for (int id : kMyPhotosGroup) EXPECT_TRUE(user.IsShown(id)) << id;
        for (int id : kOtherSources) EXPECT_FALSE(user.IsShown(id)) << id;
        for (int id : kCycleOrders) EXPECT_TRUE(user.IsShown(id)) << id;
        for (int id : {IDC_CANCEL_IMPORT, IDC_IMPORT_PROGRESS, IDC_SHOW_FAILURES}) EXPECT_FALSE(user.IsShown(id)) << id;
        // Both choices are on for a new user.
        EXPECT_TRUE(user.IsChecked(IDC_PHOTO_SUBFOLDERS));
        EXPECT_TRUE(user.IsChecked(IDC_PHOTOS_WHILE_RUNNING));
        EXPECT_NE(user.Text(IDC_PHOTOS_HINT).find("Random, each picture once"), std::string::npos);
        EXPECT_FALSE(user.IsEnabled(IDC_REMOVE_PHOTO_FOLDER)) << "nothing to remove";
        user.PressApply();
        EXPECT_EQ(SavedDword("FileMode"), static_cast<DWORD>(SOURCE_MY_PHOTOS));
        EXPECT_EQ(SavedDword("Photo Subfolders"), 1u);
        EXPECT_EQ(SavedDword("Photos While Running"), 1u);
        user.Click(IDC_PHOTO_SUBFOLDERS);
        user.Click(IDC_PHOTOS_WHILE_RUNNING);
        EXPECT_TRUE(user.ApplyEnabled());
        user.PressOk();
    });
    EXPECT_EQ(SavedDword("Photo Subfolders"), 0u);
    EXPECT_EQ(SavedDword("Photos While Running"), 0u);
}

TEST_F(ConfigTest, PhotoFoldersAreAddedOnceAndRemoved) {
    const std::string first = ScratchDir("photo_folder_first"), second = ScratchDir("photo_folder_second");
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    RunSheet([&](SheetDriver& user) {
        AddFolder(user, first);
        AddFolder(user, second);
        AddFolder(user, first);
        EXPECT_EQ(Folders(user), (std::vector<std::string>{first, second})) << "each folder once";
        EXPECT_TRUE(user.ApplyEnabled());
        SelectFolder(user, 0);
        ASSERT_TRUE(user.IsEnabled(IDC_REMOVE_PHOTO_FOLDER));
        user.Click(IDC_REMOVE_PHOTO_FOLDER);
        EXPECT_EQ(Folders(user), (std::vector<std::string>{second}));
        user.PressOk();
    });
    std::string saved;
    ASSERT_TRUE(ReadSaverString("Photo Folders", &saved));
    EXPECT_EQ(saved, second + "|");
}

TEST_F(ConfigTest, SavedPhotoFoldersAreListed) {
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    WriteSaverString("Photo Folders", "C:\\photos|D:\\camera roll|");
    RunSheet([](SheetDriver& user) {
        EXPECT_EQ(Folders(user), (std::vector<std::string>{"C:\\photos", "D:\\camera roll"}));
        user.PressCancel();
    });
}

TEST_F(ConfigTest, TheLineOfCountsSaysHowManyPhotosAreShownAndWhenTheyCame) {
    ASSERT_TRUE(CreateFolderPath(MyPhotosPictureFolder()));
    ASSERT_TRUE(WriteMyPhotosStatus(1234));
    const std::string when = ReadMyPhotosStatus().lastImport;
    ASSERT_FALSE(when.empty());
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    RunSheet([&](SheetDriver& user) {
        EXPECT_EQ(user.Text(IDC_PHOTOS_STATUS), "1234 photos are shown; photos were last brought in " + when + ".");
        user.PressCancel();
    });
    ::DeleteFileA(MyPhotosStatusPath().c_str());
    RunSheet([&](SheetDriver& user) {
        EXPECT_EQ(user.Text(IDC_PHOTOS_STATUS), "Add the folders that hold your photos, then press Bring In Now.");
        user.PressCancel();
    });
}

TEST_F(ConfigTest, BringInNowShowsTheProgressThePhotoAndTheSummaryWithItsFailures) {
    const std::string photos = ScratchDir("bring_in_photos");
    const std::string script = Line(Found(3, 5)) + "sleep 300\n" + Line(Photo(1, 3, photos + "\\one.jpg", "made")) +
                               "sleep 1500\n" + Line(Failure(photos + "\\two.heic", "the file is damaged")) +
                               Line(Photo(2, 3, photos + "\\two.heic", "failed")) +
                               Line(Photo(3, 3, photos + "\\three.jpg", "made")) + Line(Summary(2, 5, 1)) +
                               "exit 1\n";
    const FakePhotoTool tool("bring_in_tool", script);
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    RunSheet([&](SheetDriver& user) {
        AddFolder(user, photos);
        user.Click(IDC_BRING_IN_NOW);
        ASSERT_TRUE(WaitForText(user, IDC_IMPORT_PHOTO, "1 of 3"));
        EXPECT_TRUE(user.IsShown(IDC_IMPORT_PROGRESS));
        EXPECT_TRUE(user.IsShown(IDC_CANCEL_IMPORT));
        EXPECT_FALSE(user.IsShown(IDC_BRING_IN_NOW));
        EXPECT_FALSE(user.IsEnabled(IDC_ADD_PHOTO_FOLDER)) << "the folders stay as they are while they are read";
        EXPECT_EQ(::SendMessageA(user.Control(IDC_IMPORT_PROGRESS), PBM_GETPOS, 0, 0), 1);
        EXPECT_EQ(::SendMessageA(user.Control(IDC_IMPORT_PROGRESS), PBM_GETRANGE, FALSE, 0), 3);
        // The import reads the folders from the settings: the ones shown were written for it.
        std::string folders;
        EXPECT_TRUE(ReadSaverString("Photo Folders", &folders));
        EXPECT_EQ(folders, photos + "|");

        ASSERT_TRUE(WaitForText(user, IDC_IMPORT_PHOTO, "2 made, 5 up to date, 1 failed"));
        user.Settle();
        EXPECT_TRUE(user.IsShown(IDC_BRING_IN_NOW));
        EXPECT_FALSE(user.IsShown(IDC_CANCEL_IMPORT));
        EXPECT_FALSE(user.IsShown(IDC_IMPORT_PROGRESS));
        ASSERT_TRUE(user.IsShown(IDC_SHOW_FAILURES));
        user.PostClick(IDC_SHOW_FAILURES);
        HWND failures = user.WaitForDialog();
        ASSERT_NE(failures, nullptr);
        char text[4096] = {};
        ::GetDlgItemTextA(failures, IDC_FAILURE_LINES, text, sizeof(text));
        EXPECT_EQ(std::string(text), photos + "\\two.heic: the file is damaged\r\n");
        user.Answer(failures, IDOK);
        user.PressCancel();
    });
    ASSERT_TRUE(tool.WaitForStart(0));
    EXPECT_EQ(tool.Arguments(), "import --my-photos --progress-lines");
    EXPECT_EQ(tool.PriorityClass(), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
}

TEST_F(ConfigTest, CancelImportEndsTheImportAndKeepsWhatWasMade) {
    const std::string script = Line(Found(10, 0)) + Line(Photo(1, 10, "C:\\photos\\one.jpg", "made")) + "hang\n";
    const FakePhotoTool tool("bring_in_cancel_tool", script);
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    WriteSaverString("Photo Folders", "C:\\photos|");
    RunSheet([&](SheetDriver& user) {
        user.Click(IDC_BRING_IN_NOW);
        ASSERT_TRUE(WaitForText(user, IDC_IMPORT_PHOTO, "1 of 10"));
        EXPECT_TRUE(PhotoImportRunning());
        user.Click(IDC_CANCEL_IMPORT);
        ASSERT_TRUE(WaitForText(user, IDC_IMPORT_PHOTO, "Cancelled: 1 photo was brought in."));
        EXPECT_TRUE(WaitForImportRunning(false, 5000));
        user.Settle();
        EXPECT_TRUE(user.IsShown(IDC_BRING_IN_NOW));
        EXPECT_FALSE(user.IsShown(IDC_CANCEL_IMPORT));
        user.PressCancel();
    });
}

TEST_F(ConfigTest, ClosingTheSheetEndsARunningImport) {
    const FakePhotoTool tool("bring_in_close_tool", Line(Found(10, 0)) + "hang\n");
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    WriteSaverString("Photo Folders", "C:\\photos|");
    RunSheet([&](SheetDriver& user) {
        user.Click(IDC_BRING_IN_NOW);
        ASSERT_TRUE(WaitForText(user, IDC_IMPORT_PHOTO, "10 new or changed photos"));
        user.PressOk();
    });
    EXPECT_TRUE(WaitForImportRunning(false, 5000));
}

TEST_F(ConfigTest, BringInNowWaitsForAnImportThatRunsAlready) {
    const FakePhotoTool tool("bring_in_busy_tool", "");
    WriteSaverDword("FileMode", SOURCE_MY_PHOTOS);
    WriteSaverString("Photo Folders", "C:\\photos|");
    RunSheet([&](SheetDriver& user) {
        // Another import, held on a thread other than the sheet's.
        const PhotoImportLock another;
        ASSERT_TRUE(another.Held());
        user.PostClick(IDC_BRING_IN_NOW);
        HWND message = user.WaitForDialog();
        ASSERT_NE(message, nullptr);
        EXPECT_NE(SheetDriver::DialogText(message).find("being brought in already"), std::string::npos);
        user.Answer(message, IDOK);
        user.PressCancel();
    });
    EXPECT_FALSE(tool.WaitForStart(500));
}

}  // namespace

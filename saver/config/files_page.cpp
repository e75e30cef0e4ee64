#include "saver/config/files_page.h"

#include <shlobj.h>
#include <commctrl.h>

#include <cstdio>

#include "framework/common_dialogs.h"
#include "framework/ddx_functions.h"
#include "framework/photo_tool_location.h"
#include "framework/product_identity.h"
#include "saver/config/import_failures_dialog.h"
#include "saver/config/page_rules.h"
#include "saver/core/my_photos.h"
#include "saver/resources/config_ids.h"
#include "saver/settings/file_list_format.h"
#include "saver/settings/saver_settings.h"
#include "saver/settings/setting_values.h"

namespace {
constexpr DWORD kMinChangeSeconds = 1;
constexpr DWORD kMaxChangeSeconds = 100000;
// The arrows stop earlier than typing does.
constexpr int kSpinLowest = 1;
constexpr int kSpinHighest = 10000;
constexpr int kMaxDirectoryLength = 512;
constexpr char kRemoveAllQuestion[] = "Do you really want to remove all the files from the list?";
constexpr char kBrowseTitle[] = "Select a Starting Directory";
constexpr char kPhotoFolderTitle[] = "Choose a folder of photos to show";
constexpr char kNoPhotoTool[] =
    "The photo tool (pixtool.exe) was not found. Run Setup from the distribution folder to install it.";
constexpr char kImportBusy[] = "Photos are being brought in already. Try again when that has finished.";
// The import's events are posted to the page under this message.
constexpr UINT WM_IMPORT_PROGRESS = WM_APP + 1;

CString Plural(unsigned count, const char* one, const char* many) {
    CString text;
    text.Format("%u %s", count, count == 1 ? one : many);
    return text;
}
}

BEGIN_MESSAGE_MAP(CFilesPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ADD_FILE, OnAddFile)
    ON_BN_CLICKED(IDC_REMOVE_SELECTED, OnRemoveSelected)
    ON_BN_CLICKED(IDC_REMOVE_ALL, OnRemoveAll)
    ON_BN_CLICKED(IDC_CHANGE_NEVER, OnModeClicked)
    ON_BN_CLICKED(IDC_CHANGE_AFTER, OnModeClicked)
    ON_BN_CLICKED(IDC_CHANGE_EACH_RUN, OnModeClicked)
    ON_BN_CLICKED(IDC_USE_FILE_LIST, OnModeClicked)
    ON_BN_CLICKED(IDC_USE_DIRECTORY, OnModeClicked)
    ON_BN_CLICKED(IDC_CYCLE_ONCE, OnOrderClicked)
    ON_BN_CLICKED(IDC_LIST_IN_ORDER, OnOrderClicked)
    ON_BN_CLICKED(IDC_LIST_RANDOM_ONCE, OnOrderClicked)
    ON_EN_CHANGE(IDC_CHANGE_SECONDS, OnSecondsChanged)
    ON_NOTIFY(NM_CLICK, IDC_SECONDS_SPIN, OnSpinClicked)
    ON_BN_CLICKED(IDC_SELECT_DIRECTORY, OnSelectDirectory)
    ON_BN_CLICKED(IDC_USE_MY_PHOTOS, OnModeClicked)
    ON_BN_CLICKED(IDC_ADD_PHOTO_FOLDER, OnAddPhotoFolder)
    ON_BN_CLICKED(IDC_REMOVE_PHOTO_FOLDER, OnRemovePhotoFolder)
    ON_LBN_SELCHANGE(IDC_PHOTO_FOLDERS, OnPhotoFolderSelected)
    ON_BN_CLICKED(IDC_PHOTO_SUBFOLDERS, OnModeClicked)
    ON_BN_CLICKED(IDC_PHOTOS_WHILE_RUNNING, OnModeClicked)
    ON_BN_CLICKED(IDC_BRING_IN_NOW, OnBringInNow)
    ON_BN_CLICKED(IDC_CANCEL_IMPORT, OnCancelImport)
    ON_BN_CLICKED(IDC_SHOW_FAILURES, OnShowFailures)
    ON_MESSAGE(WM_IMPORT_PROGRESS, OnImportProgress)
END_MESSAGE_MAP()

CFilesPropPage::CFilesPropPage() : CPropertyPage(IDD_FILES), m_import(WM_IMPORT_PROGRESS) {}

void CFilesPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SECONDS_SPIN, m_spinChangeTime);
    DDX_Control(pDX, IDC_FILE_LIST, m_lstFiles);
    DDX_Radio(pDX, IDC_CHANGE_NEVER, m_nChangeMode);
    DDX_Text(pDX, IDC_CHANGE_SECONDS, m_dwChangeTime);
    DDV_MinMaxDWord(pDX, m_dwChangeTime, kMinChangeSeconds, kMaxChangeSeconds);
    DDX_Radio(pDX, IDC_USE_FILE_LIST, m_nFileMode);
    DDX_Text(pDX, IDC_DIRECTORY, m_strDirectory);
    DDV_MaxChars(pDX, m_strDirectory, kMaxDirectoryLength);
    DDX_Radio(pDX, IDC_CYCLE_ALPHABETICAL, m_nCycleMode);
    DDX_Radio(pDX, IDC_LIST_IN_ORDER, m_nListOrder);
    DDX_Control(pDX, IDC_PHOTO_FOLDERS, m_lstPhotoFolders);
    DDX_Check(pDX, IDC_PHOTO_SUBFOLDERS, m_bPhotoSubfolders);
    DDX_Check(pDX, IDC_PHOTOS_WHILE_RUNNING, m_bPhotosWhileRunning);
}

BOOL CFilesPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_lstFiles.LoadFromFileString(m_strFiles);
    for (const CString& folder : SplitFileList(m_strPhotoFolders)) {
        if (!folder.IsEmpty()) m_lstPhotoFolders.AddString(folder);
    }
    m_spinChangeTime.SetRange(kSpinLowest, kSpinHighest);
    ShowPhotosStatus();
    UpdateControls();
    // The saver's folder is kept up to date from the start: Cancel leaves it the saver's.
    if (m_nFileMode == SOURCE_DIRECTORY) m_folderListing.Keep(m_strDirectory);
    return TRUE;
}

BOOL CFilesPropPage::OnApply() {
    // When the base class refuses, no listing is kept for the folder.
    if (!CPropertyPage::OnApply()) return FALSE;
    if (m_nFileMode == SOURCE_DIRECTORY) m_folderListing.Keep(m_strDirectory);
    return TRUE;
}

void CFilesPropPage::UpdateControls() {
    ApplyControlRules(*this, FilesPageRules(m_nChangeMode, m_nFileMode, m_lstFiles.GetCount()));
    const MyPhotosStatus status = ReadMyPhotosStatus();
    const MyPhotosView view = {m_nFileMode == SOURCE_MY_PHOTOS,
                               m_lstPhotoFolders.GetCount(),
                               ::SendMessageA(m_lstPhotoFolders.m_hWnd, LB_GETCURSEL, 0, 0) != LB_ERR,
                               status.known && status.pictures > 0,
                               m_import.Running(),
                               m_hasOutcome,
                               static_cast<int>(m_failureLines.size())};
    ApplyControlRules(*this, MyPhotosRules(view));
    m_lstFiles.UpdateHorizontalExtent();
}

void CFilesPropPage::MarkChangedAndRefresh() {
    SetModified(TRUE);
    // Must come before UpdateControls, or the rules would be applied for the modes chosen before
    // the click.
    UpdateData(TRUE);
    UpdateControls();
}

void CFilesPropPage::OnAddFile() {
    m_lstFiles.AddFiles();
    UpdateControls();
    SetModified(TRUE);
}

void CFilesPropPage::OnRemoveSelected() {
    m_lstFiles.RemoveSelected();
    SetModified(TRUE);
    UpdateControls();
}

void CFilesPropPage::OnRemoveAll() {
    if (AfxMessageBox(kRemoveAllQuestion, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    m_lstFiles.RemoveAll();
    SetModified(TRUE);
    UpdateControls();
}

void CFilesPropPage::OnModeClicked() { MarkChangedAndRefresh(); }

// The shuffled orders are new choices: choosing them enables Apply, as choosing a mode does.
void CFilesPropPage::OnOrderClicked() { MarkChangedAndRefresh(); }

// Leaves the number unread while it is being typed: an exchange here would check the range at
// every keystroke, and an emptied field on the way from 5 to 20 is not yet a valid number. The
// next UpdateData(TRUE) picks it up.
void CFilesPropPage::OnSecondsChanged() { SetModified(TRUE); }

void CFilesPropPage::OnSpinClicked(NMHDR*, LRESULT* result) {
    SetModified(TRUE);
    *result = 0;
}

void CFilesPropPage::OnSelectDirectory() {
    CString folder;
    if (!BrowseForFolder(nullptr, kBrowseTitle, BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS, &folder)) return;
    // "D:\" becomes "D:" and other folders normally arrive without the backslash. The length test
    // keeps an empty string from being indexed at -1.
    if (folder.GetLength() > 0 && folder[folder.GetLength() - 1] == '\\') folder = folder.Left(folder.GetLength() - 1);
    m_strDirectory = folder;
    // The field has to show the new folder before MarkChangedAndRefresh, whose exchange reads the
    // field back into m_strDirectory and would otherwise restore the old one.
    SetDlgItemText(IDC_DIRECTORY, m_strDirectory);
    MarkChangedAndRefresh();
    // Only starts the reading, so the page stays usable; OnApply asks for the listing to be kept.
    m_folderListing.Read(folder);
}

void CFilesPropPage::OnAddPhotoFolder() {
    CString folder;
    if (!BrowseForFolder(m_hWnd, kPhotoFolderTitle, BIF_RETURNONLYFSDIRS, &folder) || folder.IsEmpty()) return;
    // A drive's root keeps its backslash: "C:" alone names the drive's current folder.
    if (folder.GetLength() > 3 && folder[folder.GetLength() - 1] == '\\') folder = folder.Left(folder.GetLength() - 1);
    for (int i = 0; i < m_lstPhotoFolders.GetCount(); ++i) {
        if (::lstrcmpiA(m_lstPhotoFolders.GetText(i), folder) == 0) return;
    }
    m_lstPhotoFolders.AddString(folder);
    SavePhotoFolders();
    SetModified(TRUE);
    UpdateControls();
}

void CFilesPropPage::OnRemovePhotoFolder() {
    const LRESULT selected = ::SendMessageA(m_lstPhotoFolders.m_hWnd, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    m_lstPhotoFolders.DeleteString(static_cast<UINT>(selected));
    SavePhotoFolders();
    SetModified(TRUE);
    UpdateControls();
}

void CFilesPropPage::OnPhotoFolderSelected() { UpdateControls(); }

void CFilesPropPage::SavePhotoFolders() {
    std::vector<CString> folders;
    for (int i = 0; i < m_lstPhotoFolders.GetCount(); ++i) folders.push_back(m_lstPhotoFolders.GetText(i));
    m_strPhotoFolders = JoinFileList(folders);
}

void CFilesPropPage::ShowPhotosStatus() {
    const MyPhotosStatus status = ReadMyPhotosStatus();
    CString text;
    if (!status.known) {
        text = m_lstPhotoFolders.GetCount() > 0 ? "No photos have been brought in yet: press Bring In Now."
                                                : "Add the folders that hold your photos, then press Bring In Now.";
    } else {
        text = Plural(status.pictures, "photo is shown", "photos are shown") +
               "; photos were last brought in " + status.lastImport.c_str() + ".";
    }
    SetDlgItemText(IDC_PHOTOS_STATUS, text);
}

void CFilesPropPage::OnBringInNow() {
    if (m_import.Running() || !UpdateData(TRUE)) return;
    if (PhotoImportRunning()) {
        AfxMessageBox(kImportBusy, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const CString tool = PhotoToolPath();
    if (tool.IsEmpty()) {
        AfxMessageBox(kNoPhotoTool, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The import reads the folders from the settings: it brings in the ones shown here.
    SavePhotoFolders();
    AfxGetApp()->WriteProfileString(kSettingsSection, kPhotoFoldersValue, m_strPhotoFolders);
    AfxGetApp()->WriteProfileInt(kSettingsSection, kPhotoSubfoldersValue, m_bPhotoSubfolders);
    m_failureLines.clear();
    m_importSummarised = FALSE;
    m_importCancelled = FALSE;
    m_photosMade = 0;
    m_hasOutcome = FALSE;
    HWND progress = GetDlgItem(IDC_IMPORT_PROGRESS);
    ::SendMessageA(progress, PBM_SETRANGE32, 0, 1);
    ::SendMessageA(progress, PBM_SETPOS, 0, 0);
    SetDlgItemText(IDC_IMPORT_PHOTO, "Looking for new photos...");
    if (!m_import.Start(tool.str(), m_hWnd)) {
        AfxMessageBox(kNoPhotoTool, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    UpdateControls();
    ::SetFocus(GetDlgItem(IDC_CANCEL_IMPORT));
}

void CFilesPropPage::OnCancelImport() {
    m_importCancelled = TRUE;
    m_import.Stop();
}

void CFilesPropPage::OnShowFailures() {
    CImportFailuresDialog dialog(m_failureLines, this);
    dialog.DoModal();
}

LRESULT CFilesPropPage::OnImportProgress(WPARAM, LPARAM) {
    const PhotoImportRunner::Taken taken = m_import.TakeEvents();
    for (const ImportProgress& event : taken.events) ShowImportEvent(event);
    if (taken.ended) ShowImportEnd(taken.exitCode);
    return 0;
}

void CFilesPropPage::ShowImportEvent(const ImportProgress& event) {
    HWND progress = GetDlgItem(IDC_IMPORT_PROGRESS);
    CString text;
    switch (event.kind) {
    case ImportProgress::Kind::Found:
        ::SendMessageA(progress, PBM_SETRANGE32, 0, event.total > 0 ? event.total : 1);
        ::SendMessageA(progress, PBM_SETPOS, 0, 0);
        text = Plural(static_cast<unsigned>(event.total), "new or changed photo", "new or changed photos") + " to bring in.";
        SetDlgItemText(IDC_IMPORT_PHOTO, text);
        break;
    case ImportProgress::Kind::Photo:
        ::SendMessageA(progress, PBM_SETRANGE32, 0, event.total > 0 ? event.total : 1);
        ::SendMessageA(progress, PBM_SETPOS, static_cast<WPARAM>(event.done), 0);
        text.Format("%d of %d: ", event.done, event.total);
        SetDlgItemText(IDC_IMPORT_PHOTO, text + event.path.c_str());
        if (event.text == "made") ++m_photosMade;
        break;
    case ImportProgress::Kind::Failure:
        m_failureLines.push_back(event.path + ": " + event.text);
        break;
    case ImportProgress::Kind::Summary:
        m_importSummarised = TRUE;
        m_photosMade = event.made;
        text.Format("%d made, %d up to date, %d failed, %d removed, in %.1f s.", event.made, event.upToDate,
                    event.failed, event.removed, event.seconds);
        if (!event.text.empty()) text += CString(" ") + event.text.c_str();
        SetDlgItemText(IDC_IMPORT_PHOTO, text);
        break;
    }
}

void CFilesPropPage::ShowImportEnd(DWORD exitCode) {
    m_hasOutcome = TRUE;
    CString text;
    if (exitCode == static_cast<DWORD>(kImportExitBusy)) {
        SetDlgItemText(IDC_IMPORT_PHOTO, kImportBusy);
    } else if (!m_importSummarised) {
        text = m_importCancelled ? "Cancelled: " : "The import stopped before the end: ";
        text += Plural(static_cast<unsigned>(m_photosMade), "photo was", "photos were") +
                " brought in. The next import goes on from there.";
        SetDlgItemText(IDC_IMPORT_PHOTO, text);
    }
    ShowPhotosStatus();
    UpdateControls();
    if (::GetFocus() == nullptr || !::IsWindowVisible(::GetFocus())) ::SetFocus(GetDlgItem(IDC_BRING_IN_NOW));
}

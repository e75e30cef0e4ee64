/*
 * Runs the page that chooses the picture source and the time of change. Clicks on the radio
 * buttons read the controls into the members, and the members then decide which controls are
 * enabled and shown. The file list is edited through its own control, while a chosen folder is
 * read in the background and its listing is kept only when it is applied or was already in use at
 * opening.
 */
#include "saver/config/files_page.h"

#include <shlobj.h>

#include "framework/common_dialogs.h"
#include "framework/ddx_functions.h"
#include "saver/config/page_rules.h"
#include "saver/resources/config_ids.h"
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
END_MESSAGE_MAP()

CFilesPropPage::CFilesPropPage() : CPropertyPage(IDD_FILES) {}

void CFilesPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SECONDS_SPIN, m_spinChangeTime);
    DDX_Control(pDX, IDC_FILE_LIST, m_lstFiles);
    DDX_Radio(pDX, IDC_CHANGE_NEVER, m_nChangeMode);
    DDX_Text(pDX, IDC_CHANGE_SECONDS, m_dwChangeTime);
    // Each check follows the exchange of its own field, so it sees the value just read from the
    // control.
    DDV_MinMaxDWord(pDX, m_dwChangeTime, kMinChangeSeconds, kMaxChangeSeconds);
    DDX_Radio(pDX, IDC_USE_FILE_LIST, m_nFileMode);
    DDX_Text(pDX, IDC_DIRECTORY, m_strDirectory);
    DDV_MaxChars(pDX, m_strDirectory, kMaxDirectoryLength);
    DDX_Radio(pDX, IDC_CYCLE_ALPHABETICAL, m_nCycleMode);
    DDX_Radio(pDX, IDC_LIST_IN_ORDER, m_nListOrder);
}

BOOL CFilesPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The list is filled before UpdateControls, which needs its count for the Remove Selected
    // button and its entries for the scroll width.
    m_lstFiles.LoadFromFileString(m_strFiles);
    m_spinChangeTime.SetRange(kSpinLowest, kSpinHighest);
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

// Decides from the members, not from the buttons on screen, so a handler of a mode click must run
// UpdateData(TRUE) first. The list count is taken from the control itself, which is why adding and
// removing need no such exchange.
void CFilesPropPage::UpdateControls() {
    ApplyControlRules(*this, FilesPageRules(m_nChangeMode, m_nFileMode, m_lstFiles.GetCount()));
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

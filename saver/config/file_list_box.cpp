#include "saver/config/file_list_box.h"

#include <cderr.h>

#include <vector>

#include "framework/common_dialogs.h"
#include "saver/settings/settings_record.h"
#include "saver/config/file_list_string.h"
#include "saver/config/files_page.h"

namespace {
constexpr DWORD kNameBufferSize = 100000;
constexpr DWORD kTitleBufferSize = 20;
constexpr int kMaxSelectedAtOnce = 100;
constexpr char kFilter[] = "PIX Image Files (*.pix)|*.pix;|";
constexpr char kDialogTitle[] = "Screen Saver File Selection";
constexpr char kTooManyFiles[] = "Too many files were selected.";
}

BEGIN_MESSAGE_MAP(CFileListBox, CListBox)
    ON_WM_KEYDOWN()
    ON_CONTROL_REFLECT(LBN_DBLCLK, OnDoubleClick)
    ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelectionChange)
END_MESSAGE_MAP()

CFilesPropPage* CFileListBox::Page() const { return static_cast<CFilesPropPage*>(GetParent()); }

BOOL CFileListBox::AppendUnlessListed(const CString& path) {
    if (FindString(-1, path) != LB_ERR) return FALSE;
    AddString(path);
    return TRUE;
}

int CFileListBox::AddFiles() {
    CFilesPropPage* page = Page();
    std::vector<char> names(kNameBufferSize, '\0');
    char title[kTitleBufferSize] = {};
    char windowsDir[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windowsDir, MAX_PATH);

    CFileDialog dialog(OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, kFilter, this);
    dialog.m_ofn.lpstrFile = names.data();
    dialog.m_ofn.nMaxFile = kNameBufferSize;
    dialog.m_ofn.lpstrFileTitle = title;
    dialog.m_ofn.nMaxFileTitle = kTitleBufferSize;
    dialog.m_ofn.lpstrTitle = kDialogTitle;
    // Until a folder was chosen and applied once, the dialog starts in the Windows directory.
    const bool savedLastDirEmpty = CurrentSettingsRecord()->Settings().LastDir.IsEmpty();
    dialog.m_ofn.lpstrInitialDir = savedLastDirEmpty ? windowsDir : page->m_strLastDir.str().c_str();

    if (dialog.DoModal() != IDOK) {
        if (::CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) AfxMessageBox(kTooManyFiles, MB_ICONEXCLAMATION);
        return 0;
    }
    names.back() = '\0';
    if (title[0] != '\0') {
        const CString path(names.data());
        page->m_strLastDir = FolderOfPath(path);
        if (!AppendUnlessListed(path)) return 0;
    } else {
        const OpenDialogSelection selection = ParseMultipleSelection(names.data(), names.size());
        page->m_strLastDir = selection.folder;
        for (const CString& path : selection.paths) AppendUnlessListed(path);
    }
    SaveToFileString();
    UpdateHorizontalExtent();
    return 1;
}

void CFileListBox::RemoveSelected() {
    int selected[kMaxSelectedAtOnce];
    while (GetSelCount() > 0) {
        if (GetSelItems(kMaxSelectedAtOnce, selected) <= 0) break;
        DeleteString(static_cast<UINT>(selected[0]));
    }
    Page()->UpdateControls();
    UpdateHorizontalExtent();
    SaveToFileString();
}

void CFileListBox::RemoveAll() {
    while (GetCount() > 0) DeleteString(0);
    UpdateHorizontalExtent();
    SaveToFileString();
}

void CFileListBox::LoadFromFileString(const CString& files) {
    for (const CString& entry : SplitFileList(files)) AddString(entry);
}

void CFileListBox::SaveToFileString() {
    std::vector<CString> entries;
    for (int i = 0; i < GetCount(); ++i) entries.push_back(GetText(i));
    Page()->m_strFiles = JoinFileList(entries);
    UpdateHorizontalExtent();
}

void CFileListBox::UpdateHorizontalExtent() {
    // Measured with the window's default font, as the list has always done.
    CClientDC dc(m_hWnd);
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const CString text = GetText(i);
        SIZE size = {};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
        if (size.cx > widest) widest = size.cx;
    }
    SetHorizontalExtent(widest);
}

void CFileListBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_DELETE) {
        RemoveSelected();
        Page()->SetModified(TRUE);
    }
    CListBox::OnKeyDown(key, repeat, flags);
}

void CFileListBox::OnDoubleClick() {
    RemoveSelected();
    Page()->SetModified(TRUE);
}

// The page has no use for selection changes; taking them here keeps them from it.
void CFileListBox::OnSelectionChange() {}

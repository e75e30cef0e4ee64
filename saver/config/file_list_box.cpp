#include "saver/config/file_list_box.h"

#include <cderr.h>

#include <algorithm>

#include "framework/code_page_text.h"
#include "framework/common_dialogs.h"
#include "saver/config/file_list_string.h"
#include "saver/config/files_page.h"
#include "saver/settings/file_list_format.h"
#include "saver/settings/settings_record.h"

namespace {
// Room for all names of one multiple selection, in characters.
constexpr DWORD kNameBufferSize = 100000;
constexpr DWORD kTitleBufferSize = 20;
// Up to this many entries are deleted one by one; more are removed by filling the control
// anew, since every single deletion moves all the entries after it.
constexpr size_t kDeletedOneByOne = 32;
constexpr char kFilter[] = "PIX Image Files (*.pix)|*.pix;|";
constexpr char kDialogTitle[] = "Screen Saver File Selection";
constexpr char kTooManyFiles[] = "Too many files were selected.";

// Letter case folded as the system folds it for the list box's own search, in any script.
void FoldInPlace(std::string& text) { text = FoldCase(text); }
}

BEGIN_MESSAGE_MAP(CFileListBox, CListBox)
    ON_WM_KEYDOWN()
    ON_CONTROL_REFLECT(LBN_DBLCLK, OnDoubleClick)
    ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelectionChange)
END_MESSAGE_MAP()

CFilesPropPage* CFileListBox::Page() const { return static_cast<CFilesPropPage*>(GetParent()); }

// Fills the control only; the caller puts the same entries into m_entries. Redrawing is off
// meanwhile, so that a long list is not painted once per entry.
void CFileListBox::AppendToControl(std::vector<CString>::const_iterator first,
                                   std::vector<CString>::const_iterator last) {
    if (first == last) return;
    size_t bytes = 0;
    // The extra one is the terminating zero: "a.pix" and "bc.pix" need 6 + 7 = 13 bytes. Reserving
    // them at once spares the control from growing step by step.
    for (auto entry = first; entry != last; ++entry) bytes += static_cast<size_t>(entry->GetLength()) + 1;
    SendMessage(WM_SETREDRAW, FALSE);
    SendMessage(LB_INITSTORAGE, static_cast<WPARAM>(last - first), static_cast<LPARAM>(bytes));
    // Straight to the control: our own message map has nothing to do with these.
    for (auto entry = first; entry != last; ++entry)
        DefWindowProc(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(*entry)));
    SendMessage(WM_SETREDRAW, TRUE);
    Invalidate();
}

// The indexes must be valid, ascending and free of duplicates; both ways of removing rely on that.
void CFileListBox::RemoveEntries(const std::vector<int>& indexes) {
    if (indexes.size() <= kDeletedOneByOne) {
        // Going backwards keeps the remaining indexes valid: of 2 and 5, removing 5 first leaves
        // entry 2 where it was.
        for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
            DeleteString(static_cast<UINT>(*index));
            m_entries.erase(m_entries.begin() + *index);
        }
        return;
    }
    std::vector<CString> kept;
    kept.reserve(m_entries.size() - indexes.size());
    size_t next = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // One pass over both lists: with indexes 1 and 3, entries 0, 2 and 4 are kept.
        if (next < indexes.size() && static_cast<size_t>(indexes[next]) == i) {
            ++next;
            continue;
        }
        kept.push_back(std::move(m_entries[i]));
    }
    // Read before the reset, which loses the scroll position.
    const int top = static_cast<int>(SendMessage(LB_GETTOPINDEX));
    SendMessage(LB_RESETCONTENT);
    m_entries = std::move(kept);
    AppendToControl(m_entries.begin(), m_entries.end());
    // The old top may lie past the new end: top 90 with 60 entries left becomes 59, and an empty
    // list gives 0.
    SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(std::min(top, std::max(GetCount() - 1, 0))));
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
    std::vector<CString> chosen;
    if (title[0] != '\0') {
        chosen.push_back(CString(names.data()));
        page->m_strLastDir = FolderOfPath(chosen.front());
    } else {
        OpenDialogSelection selection = ParseMultipleSelection(names.data(), names.size());
        page->m_strLastDir = selection.folder;
        chosen = std::move(selection.paths);
    }
    // A path is left out when an entry begins with it, also one appended just before.
    EntryPrefixIndex listed(m_entries, FoldInPlace);
    const size_t before = m_entries.size();
    for (const CString& path : chosen) {
        if (listed.HasEntryBeginningWith(path)) continue;
        listed.Add(path);
        m_entries.push_back(path);
    }
    // A single file already listed leaves everything as it was.
    if (title[0] != '\0' && m_entries.size() == before) return 0;
    AppendToControl(m_entries.begin() + static_cast<std::ptrdiff_t>(before), m_entries.end());
    SaveToFileString();
    UpdateHorizontalExtent();
    return 1;
}

void CFileListBox::RemoveSelected() {
    const int count = GetSelCount();
    // Zero means no selection, and an error is negative; the steps below run in either case.
    if (count > 0) {
        std::vector<int> selected(static_cast<size_t>(count));
        // Cut to the number really delivered; an error of -1 becomes an empty selection.
        selected.resize(static_cast<size_t>(std::max(GetSelItems(count, selected.data()), 0)));
        // RemoveEntries needs ascending order.
        std::sort(selected.begin(), selected.end());
        RemoveEntries(selected);
    }
    Page()->UpdateControls();
    UpdateHorizontalExtent();
    SaveToFileString();
}

void CFileListBox::RemoveAll() {
    SendMessage(LB_RESETCONTENT);
    m_entries.clear();
    UpdateHorizontalExtent();
    SaveToFileString();
}

// Adds to what is already listed, so a second call with the same text would list its files twice.
// The page's string is not rewritten.
void CFileListBox::LoadFromFileString(const CString& files) {
    const std::vector<CString> loaded = SplitFileList(files);
    m_entries.insert(m_entries.end(), loaded.begin(), loaded.end());
    AppendToControl(loaded.begin(), loaded.end());
}

// Changes the page's member only; nothing is stored in the registry here.
void CFileListBox::SaveToFileString() {
    Page()->m_strFiles = JoinFileList(m_entries);
    UpdateHorizontalExtent();
}

void CFileListBox::UpdateHorizontalExtent() {
    // Measured with the window's default font, as the list has always done.
    CClientDC dc(m_hWnd);
    CPINFO codePage = {};
    int advance[256] = {};
    // A table of 256 widths can describe text only where each character is one byte. On other code
    // pages, or when the widths cannot be read, null is passed and the measuring function has to
    // serve.
    const bool singleByte = ::GetCPInfo(CP_ACP, &codePage) && codePage.MaxCharSize == 1 &&
                            ::GetCharWidth32A(dc, 0, 255, advance);
    const int widest = WidestEntryWidth(m_entries, singleByte ? advance : nullptr, [&dc](const CString& text) {
        SIZE size = {};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
        return static_cast<int>(size.cx);
    });
    // Sets how far the list can scroll sideways, so it has to follow each change of the entries.
    SetHorizontalExtent(widest);
}

void CFileListBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_DELETE) {
        RemoveSelected();
        Page()->SetModified(TRUE);
    }
    // The control still gets the key after the removal, as it does any other key.
    CListBox::OnKeyDown(key, repeat, flags);
}

// A double click selects the entry first, so removing the selection takes the clicked one, along
// with any others still selected.
void CFileListBox::OnDoubleClick() {
    RemoveSelected();
    Page()->SetModified(TRUE);
}

// The page has no use for selection changes; taking them here keeps them from it.
void CFileListBox::OnSelectionChange() {}

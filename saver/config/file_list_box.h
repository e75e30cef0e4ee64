#pragma once
#include <vector>
#include "framework/controls.h"

class CFilesPropPage;

// The Files page's list of pictures. It edits the page's file-list string: every add or
// remove rebuilds the page's `m_strFiles` at once.
class CFileListBox : public CListBox {
public:
    // The Open dialog; 1 when the list may have changed, 0 when it did not.
    int AddFiles();
    void RemoveSelected();
    void RemoveAll();
    void LoadFromFileString(const CString& files);
    void SaveToFileString();
    // Lets the horizontal scroll bar reach the end of the widest entry.
    void UpdateHorizontalExtent();

    DECLARE_MESSAGE_MAP()

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnDoubleClick();
    void OnSelectionChange();

private:
    CFilesPropPage* Page() const;
    // Appends entries to the control in one go, without drawing or resizing its storage
    // at each one.
    void AppendToControl(std::vector<CString>::const_iterator first, std::vector<CString>::const_iterator last);
    // Removes the entries at `indexes` (ascending) from the control and from m_entries.
    void RemoveEntries(const std::vector<int>& indexes);

    // The entries as the control shows them, kept beside it so that saving, searching and
    // measuring a long list need no message per entry.
    std::vector<CString> m_entries;
};

#pragma once
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "framework/cstring.h"

// What the Open dialog returned in multiple-selection mode: the folder, then each name,
// each NUL-terminated, and an empty name at the end, within `size` bytes.
struct OpenDialogSelection {
    CString folder;                // without a trailing backslash ("C:" for a drive root)
    std::vector<CString> paths;    // folder + "\" + name, in the dialog's order
};
OpenDialogSelection ParseMultipleSelection(const char* buffer, size_t size);
// Everything before the last backslash of a path.
CString FolderOfPath(const CString& path);

// Whether an entry of the list begins with a text, letter case aside, as the list box's own
// prefix search from the top answers it, but for a whole selection against a long list:
// each question costs a logarithmic search instead of a pass over every entry.
class EntryPrefixIndex {
public:
    // `fold` lowers the letter case of its argument in place.
    using Fold = void (*)(std::string& text);
    EntryPrefixIndex(const std::vector<CString>& entries, Fold fold);
    BOOL HasEntryBeginningWith(const CString& text) const;
    void Add(const CString& entry);

private:
    Fold m_fold;
    // Folded entries in byte order: those beginning with a text follow it directly.
    std::multiset<std::string> m_folded;
};

// The width that makes a list's horizontal scroll range reach the end of its widest entry,
// asking `measure` (the device context) about as few entries as can be. Each entry's width
// is first the sum of its characters' advance widths (`advance`, by byte); when the widest
// estimate proves exact, that is the answer, otherwise every entry is measured. Without
// `advance` (a code page of several bytes a character) every entry is measured. 0 for no
// entries.
int WidestEntryWidth(const std::vector<CString>& entries, const int* advance,
                     const std::function<int(const CString&)>& measure);

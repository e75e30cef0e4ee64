/*
 * Turns the Open dialog's multiple-selection buffer into full paths, answers prefix questions
 * about a set of entries and finds the width of the widest one. The parts work independently of
 * one another and touch no window: the caller hands in the letter-case folding and the text
 * measuring as functions.
 */
#include "saver/config/file_list_string.h"

#include <algorithm>
#include <cstring>

// The buffer "C:\Pics", "a.bmp", "b.bmp", "" gives "C:\Pics\a.bmp" and "C:\Pics\b.bmp". The folder
// "C:\" is cut to "C:", so that joining yields "C:\a.bmp" with a single backslash.
OpenDialogSelection ParseMultipleSelection(const char* buffer, size_t size) {
    OpenDialogSelection selection;
    // Each piece must end inside the buffer; a piece without its NUL ends the parse.
    size_t offset = 0;
    auto nextPiece = [&](CString* piece) {
        if (offset >= size) return false;
        const void* end = std::memchr(buffer + offset, '\0', size - offset);
        if (!end) return false;
        const size_t length = static_cast<const char*>(end) - (buffer + offset);
        *piece = CString(buffer + offset, static_cast<int>(length));
        offset += length + 1;
        return true;
    };
    if (!nextPiece(&selection.folder)) return selection;
    // Only a drive root comes back with a trailing backslash.
    if (selection.folder.GetLength() > 0 && selection.folder[selection.folder.GetLength() - 1] == '\\')
        selection.folder = selection.folder.Left(selection.folder.GetLength() - 1);
    CString name;
    while (nextPiece(&name) && !name.IsEmpty()) selection.paths.push_back(selection.folder + "\\" + name);
    return selection;
}

CString FolderOfPath(const CString& path) {
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? CString() : path.Left(slash);
}

EntryPrefixIndex::EntryPrefixIndex(const std::vector<CString>& entries, Fold fold) : m_fold(fold) {
    for (const CString& entry : entries) Add(entry);
}

BOOL EntryPrefixIndex::HasEntryBeginningWith(const CString& text) const {
    std::string folded = text.str();
    m_fold(folded);
    // The first entry not below the text is the only one to check: with "aa", "abc" and "b", the
    // text "ab" lands on "abc". An empty text matches as soon as there is an entry.
    const auto candidate = m_folded.lower_bound(folded);
    return candidate != m_folded.end() && candidate->compare(0, folded.size(), folded) == 0;
}

void EntryPrefixIndex::Add(const CString& entry) {
    std::string folded = entry.str();
    m_fold(folded);
    m_folded.insert(std::move(folded));
}

int WidestEntryWidth(const std::vector<CString>& entries, const int* advance,
                     const std::function<int(const CString&)>& measure) {
    if (entries.empty()) return 0;
    if (advance) {
        size_t widest = 0;
        // Below any sum of ordinary widths, so even an entry of width 0 is taken.
        long long widestEstimate = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            long long estimate = 0;
            // Without the cast, bytes above 127 could index before the table where char is signed.
            for (const char ch : entries[i].str()) estimate += advance[static_cast<unsigned char>(ch)];
            if (estimate > widestEstimate) {
                widestEstimate = estimate;
                widest = i;
            }
        }
        // A font whose text is not the sum of its characters (overhang, kerning) shows here.
        const int exact = measure(entries[widest]);
        if (exact == widestEstimate) return exact;
    }
    int widest = 0;
    for (const CString& entry : entries) widest = std::max(widest, measure(entry));
    return widest;
}

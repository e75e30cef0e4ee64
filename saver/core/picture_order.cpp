#include "saver/core/picture_order.h"

#include <algorithm>
#include <cstdint>

#include "saver/core/random.h"
#include "saver/core/text_search.h"

CString FirstListEntry(const CString& list) {
    const int bar = list.Find('|');
    return bar < 0 ? list : list.Left(bar);
}

namespace {
// The entry of `list` that starts at `start`: its text up to the next "|" or the end.
CString EntryAt(const std::string& list, size_t start) {
    const size_t bar = list.find('|', start);
    return CString(list.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
}

// Where `path`, read up to its first NUL, first occurs in `files`.
size_t FindInList(const CString& files, const CString& path) {
    return FindFirst(files.str(), std::string(static_cast<const char*>(path)));
}
}  // namespace

// Works on the list's text in place: a list of 100 000 paths is searched once and never
// copied.
CString NextListEntry(const CString& files, const CString& current) {
    if (current.IsEmpty()) return FirstListEntry(files);
    const std::string& list = files.str();
    const size_t found = FindInList(files, current);
    if (found == std::string::npos) return FirstListEntry(files);
    const size_t bar = list.find('|', found);
    // Without a separator after it, the occurrence is the last path and stays current.
    const size_t rest = bar == std::string::npos ? found : bar + 1;
    return rest == list.size() ? FirstListEntry(files) : EntryAt(list, rest);
}

BOOL ListContains(const CString& files, const CString& path) {
    return !path.IsEmpty() && FindInList(files, path) != std::string::npos;
}

CString NameOfPath(const CString& path) {
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? path : path.Mid(slash + 1);
}

CString ReferenceName(BOOL currentIsPicture, const CString& lastEntry, const CString& currentName) {
    return currentIsPicture || lastEntry.IsEmpty() ? currentName : lastEntry;
}

std::vector<int> SortedPictures(int count, const std::function<bool(int a, int b)>& less) {
    std::vector<int> sorted(static_cast<size_t>(count > 0 ? count : 0));
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i);
    std::stable_sort(sorted.begin(), sorted.end(), less);
    return sorted;
}

int NextAlphabetical(const std::vector<int>& sorted, const std::function<int(int picture)>& compareToReference) {
    if (sorted.empty()) return -1;
    const auto after = std::partition_point(sorted.begin(), sorted.end(),
                                            [&](int picture) { return compareToReference(picture) <= 0; });
    return after == sorted.end() ? sorted.front() : *after;
}

BOOL SortedHolds(const std::vector<int>& sorted, const std::function<int(int picture)>& compareToName,
                 const std::function<bool(int picture)>& isName) {
    auto alike = std::partition_point(sorted.begin(), sorted.end(), [&](int picture) { return compareToName(picture) < 0; });
    for (; alike != sorted.end() && compareToName(*alike) == 0; ++alike) {
        if (isName(*alike)) return TRUE;
    }
    return FALSE;
}

int PickRandom(int count, int r) {
    if (count < 2) return 0;
    const int64_t k = static_cast<int64_t>(r) * count / RANDOM_MAX;
    return k >= count ? count - 1 : static_cast<int>(k);
}

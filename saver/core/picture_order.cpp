#include "saver/core/picture_order.h"

#include <algorithm>
#include <cstdint>

#include "saver/core/random.h"

CString FirstListEntry(const CString& list) {
    const int bar = list.Find('|');
    return bar < 0 ? list : list.Left(bar);
}

CString NextListEntry(const CString& files, const CString& current) {
    if (current.IsEmpty()) return FirstListEntry(files);
    const int found = files.Find(current);
    if (found < 0) return FirstListEntry(files);
    const CString fromOccurrence = files.Mid(found);
    const int bar = fromOccurrence.Find('|');
    // Without a separator after it, the occurrence is the last path and stays current.
    const CString rest = bar < 0 ? fromOccurrence : fromOccurrence.Mid(bar + 1);
    return rest.IsEmpty() ? FirstListEntry(files) : FirstListEntry(rest);
}

BOOL ListContains(const CString& files, const CString& path) {
    return !path.IsEmpty() && files.Find(path) >= 0;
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

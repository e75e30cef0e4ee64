#include "saver/core/picture_order.h"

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

CString ReferenceName(const std::vector<CString>& entries, const CString& currentName) {
    for (const CString& entry : entries) {
        if (entry == currentName && IsPictureFileName(entry)) return currentName;
    }
    return entries.empty() ? currentName : entries.back();
}

int NextAlphabetical(int count, const PictureComparison& compare) {
    int after = -1;
    int first = -1;
    for (int i = 0; i < count; ++i) {
        if (first < 0 || compare(i, first) < 0) first = i;
        if (compare(i, REFERENCE_NAME) > 0 && (after < 0 || compare(i, after) < 0)) after = i;
    }
    return after >= 0 ? after : first;
}

int PickRandom(int count, int r) {
    if (count < 2) return 0;
    const int64_t k = static_cast<int64_t>(r) * count / RANDOM_MAX;
    return k >= count ? count - 1 : static_cast<int>(k);
}

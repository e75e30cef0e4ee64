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
        if (IsPictureFileName(entry) && entry == currentName) return currentName;
    }
    return entries.empty() ? currentName : entries.back();
}

CString NextAlphabetical(const std::vector<CString>& pictures, const CString& reference,
                         const NameComparison& compare) {
    const CString* after = nullptr;
    const CString* first = nullptr;
    for (const CString& name : pictures) {
        if (!first || compare(name, *first) < 0) first = &name;
        if (compare(name, reference) > 0 && (!after || compare(name, *after) < 0)) after = &name;
    }
    if (after) return *after;
    return first ? *first : CString();
}

int PickRandom(int count, int r) {
    if (count < 2) return 0;
    const int64_t k = static_cast<int64_t>(r) * count / RANDOM_MAX;
    return k >= count ? count - 1 : static_cast<int>(k);
}

CString NextFolderPicture(const std::vector<CString>& entries, const CString& currentName, FolderOrder order,
                          const NameComparison& compare, const RandomDraw& draw) {
    std::vector<CString> pictures;
    for (const CString& entry : entries) {
        if (IsPictureFileName(entry)) pictures.push_back(entry);
    }
    if (pictures.empty()) return CString();
    if (order == ORDER_RANDOM) {
        const int count = static_cast<int>(pictures.size());
        return pictures[static_cast<size_t>(count < 2 ? 0 : PickRandom(count, draw()))];
    }
    return NextAlphabetical(pictures, ReferenceName(entries, currentName), compare);
}

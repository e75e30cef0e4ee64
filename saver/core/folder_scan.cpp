/*
 * Lists a folder in one pass through the caller's find handle; no entry is filtered out, so "."
 * and ".." come back wherever the system reports them.
 */
#include "saver/core/folder_scan.h"

std::vector<CString> ReadFolderEntries(const CString& directory, UniqueFind& scan) {
    std::vector<CString> entries;
    WIN32_FIND_DATAA data = {};
    scan.reset();
    scan.reset(::FindFirstFileA(directory + "\\*.*", &data));
    if (!scan) return entries;
    do {
        entries.push_back(CString(data.cFileName));
    } while (::FindNextFileA(scan.get(), &data));
    scan.reset();
    return entries;
}

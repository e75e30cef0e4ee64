#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "framework/cstring.h"

// What the folder orders need of one folder's listing, kept from one change to the next
// while the folder's last-write time shows that no entry was added, removed or renamed, so
// that a change in a folder of 100 000 pictures reads and sorts nothing again.
class FolderCache {
public:
    // Brings the listing of `directory` up to date, scanning it through `scanSlot` unless
    // the kept listing is still that of the folder.
    void Refresh(const CString& directory, HANDLE& scanSlot);

    // Every entry in the order the file system returned them.
    const std::vector<CString>& Entries() const { return m_entries; }
    // The picture entries, in the same order.
    const std::vector<CString>& Pictures() const { return m_pictures; }
    // The system's sort keys of Pictures() (string sort, default locale), made on first use:
    // comparing two keys byte by byte orders the names as the system's comparison does.
    const std::vector<std::string>& SortKeys();

private:
    CString m_directory;
    FILETIME m_lastWrite = {};
    // The listing may be used again: the folder's time was known, its file system keeps
    // folder times, and the time lay far enough before the scan that a change made during
    // the scan would have moved it.
    bool m_reusable = false;
    std::vector<CString> m_entries;
    std::vector<CString> m_pictures;
    std::vector<std::string> m_sortKeys;
};

// The system's sort key of `name` for the default locale's string sort.
std::string SortKeyOf(const CString& name);

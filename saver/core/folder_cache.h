#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "framework/cstring.h"
#include "framework/win_handles.h"
#include "saver/core/folder_listing.h"

// What the folder orders need of one folder's listing, kept from one change to the next,
// and in a file from one run to the next, while the folder's last-write time shows
// that no entry was added, removed or renamed: a change, or a start, in a folder of 100 000
// pictures then reads and sorts nothing again.
class FolderCache {
public:
    // Brings the listing of `directory` up to date: the one kept in memory, else the one
    // an earlier run kept in its file, else a scan through `scan`.
    void Refresh(const CString& directory, UniqueFind& scan);

    // The picture entries, in the order the file system returned them.
    const PictureNames& Pictures() const { return m_listing.pictures; }
    // The folder's last entry in that order, whatever its kind; empty when it has none.
    const CString& LastEntry() const { return m_listing.lastEntry; }
    // Indexes of Pictures() in the system's string sort for the default locale (the
    // earliest first among names that sort alike), made on first use.
    const std::vector<int>& SortedPictures();

    // Keeps the listing in its file when it changed and may be used again.
    void Keep();

private:
    FolderListing m_listing;
    // The listing may be used again: the folder's time was known, its file system keeps
    // folder times, and the time lay far enough before the scan that a change made during
    // the scan would have moved it.
    bool m_reusable = false;
    bool m_changed = false;
    bool m_triedKept = false;
};

// The system's sort key of `name` for the default locale's string sort: two keys compared
// byte by byte order their names as the system's comparison does.
std::string SortKeyOf(const char* name, size_t length);
std::string SortKeyOf(const CString& name);

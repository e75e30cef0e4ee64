#pragma once
#include <cstdint>
#include <vector>
#include "framework/cstring.h"

// A picture folder's listing as the saver keeps it in its registry key from one run to the
// next, so that a start in a folder of 100 000 pictures need not read the folder again while
// its last-write time says nothing changed in it. Names hold no "|" (Windows forbids it in
// file names), so the listing is text: a title, the sort locale, the folder's time, the
// folder, the entries, and the pictures' sort order when it was made.
struct FolderListing {
    CString directory;
    uint64_t lastWrite = 0;        // the folder's last-write time, FILETIME units
    uint32_t locale = 0;           // the locale `sorted` was made for
    std::vector<CString> entries;  // in the order the file system returned them
    std::vector<int> sorted;       // indexes of the picture entries in sort order, or none
};

CString FormatFolderListing(const FolderListing& listing);
// FALSE, leaving `listing` unspecified, for any text that is not a whole listing: a wrong
// title, a bad number, a count that disagrees, or a sort order that is not one of the
// pictures.
BOOL ParseFolderListing(const CString& text, FolderListing* listing);

#include "tests/support/folder_listing.h"

#include <windows.h>

#include "framework/win_handles.h"

std::vector<FolderEntry> ListFolder(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found;
    const UniqueFind find(::FindFirstFileA(pattern.c_str(), &found));
    if (!find) return entries;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (::FindNextFileA(find.get(), &found));
    return entries;
}

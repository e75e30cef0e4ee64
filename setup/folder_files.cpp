#include "setup/folder_files.h"

#include <windows.h>

#include "framework/win_handles.h"

std::vector<CString> FileNamesIn(const CString& pattern) {
    std::vector<CString> names;
    WIN32_FIND_DATAA found = {};
    const UniqueFind scan(::FindFirstFileA(pattern, &found));
    if (!scan) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(CString(found.cFileName));
    } while (::FindNextFileA(scan.get(), &found));
    return names;
}

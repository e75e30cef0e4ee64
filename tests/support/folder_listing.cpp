/*
 * Folder helpers for tests on the Win32 file API: one lists the entries matching a pattern, the
 * other backdates a folder's last write time.
 */
#include "tests/support/folder_listing.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "framework/win_handles.h"

std::vector<FolderEntry> ListFolder(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found;
    const UniqueFind find(::FindFirstFileA(pattern.c_str(), &found));
    // No match and a failed search both return an empty list.
    if (!find) return entries;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (::FindNextFileA(find.get(), &found));
    return entries;
}

void SetFolderTimeMinuteAgo(const std::string& dir) {
    // FILE_FLAG_BACKUP_SEMANTICS is required to open a directory handle.
    UniqueFile folder(::CreateFileA(dir.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // A failed ASSERT leaves only this function; the caller keeps running.
    ASSERT_TRUE(folder);
    FILETIME now = {};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER past = {{now.dwLowDateTime, now.dwHighDateTime}};
    // FILETIME counts 100 ns ticks, so a minute is 600000000; the 64-bit subtraction carries the
    // borrow between halves.
    past.QuadPart -= 60ULL * 10000000ULL;
    const FILETIME minuteAgo = {past.LowPart, past.HighPart};
    ASSERT_TRUE(::SetFileTime(folder.get(), nullptr, nullptr, &minuteAgo));
}

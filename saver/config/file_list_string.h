#pragma once
#include <cstddef>
#include <vector>
#include "framework/cstring.h"

// The `Files` list: every path followed by "|". Reading also accepts a last piece
// without the separator and keeps empty pieces as empty entries.
std::vector<CString> SplitFileList(const CString& files);
CString JoinFileList(const std::vector<CString>& entries);

// What the Open dialog returned in multiple-selection mode: the folder, then each name,
// each NUL-terminated, and an empty name at the end, within `size` bytes.
struct OpenDialogSelection {
    CString folder;                // without a trailing backslash ("C:" for a drive root)
    std::vector<CString> paths;    // folder + "\" + name, in the dialog's order
};
OpenDialogSelection ParseMultipleSelection(const char* buffer, size_t size);
// Everything before the last backslash of a path.
CString FolderOfPath(const CString& path);

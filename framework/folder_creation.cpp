/*
 * Creates a folder path from the top down, by recursing into the parent before making the folder
 * itself.
 */
#include "framework/folder_creation.h"

#include <windows.h>

#include "framework/file_checks.h"

bool CreateFolderPath(const std::string& folder) {
    if (folder.empty() || FolderExists(folder)) return !folder.empty();
    const size_t slash = folder.find_last_of('\\');
    // Recursion stops below a drive root: "C:\a\b" leads to "C:\a", whose backslash follows the
    // colon. The parent's result is ignored because the last line decides.
    if (slash != std::string::npos && slash > 0 && folder[slash - 1] != ':') CreateFolderPath(folder.substr(0, slash));
    return ::CreateDirectoryA(folder.c_str(), nullptr) || FolderExists(folder);
}

/*
 * Turns build and source paths into Windows paths and provides emptied scratch folders.
 */
#include "tests/support/wine_paths.h"

#include <windows.h>

#include "tests/support/folder_listing.h"

// "/a/b" becomes "Z:\a\b"; an empty path, or one that does not start with a slash, is returned
// unchanged.
std::string WinePath(const std::string& unixPath) {
    if (unixPath.empty() || unixPath[0] != '/') return unixPath;
    std::string path = "Z:" + unixPath;
    for (char& ch : path)
        if (ch == '/') ch = '\\';
    return path;
}

std::string SourcePath(const std::string& relative) { return WinePath(std::string(PIX_SOURCE_DIR) + "/" + relative); }
std::string BinaryPath(const std::string& relative) { return WinePath(std::string(PIX_BINARY_DIR) + "/" + relative); }

namespace {
// Contents go before the folder itself, because RemoveDirectoryA removes only empty folders.
void RemoveTree(const std::string& dir) {
    for (const FolderEntry& entry : ListFolder(dir + "\\*")) {
        const std::string path = dir + "\\" + entry.name;
        if (entry.isFolder) {
            RemoveTree(path);
        } else {
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(path.c_str());
        }
    }
    ::RemoveDirectoryA(dir.c_str());
}
}

// Asking for the same name again discards what the earlier caller left there. Creating the root
// fails without effect when it already exists.
std::string ScratchDir(const std::string& name) {
    const std::string root = BinaryPath("test-scratch");
    ::CreateDirectoryA(root.c_str(), nullptr);
    const std::string dir = root + "\\" + name;
    RemoveTree(dir);
    ::CreateDirectoryA(dir.c_str(), nullptr);
    return dir;
}

#pragma once
#include <string>
#include <vector>

struct FolderEntry {
    std::string name;
    bool isFolder;
};

// The entries matching `pattern` (a folder and a wildcard: "dir\\*.png"), other than "."
// and "..", in the order the file system returns them; none when nothing matches.
std::vector<FolderEntry> ListFolder(const std::string& pattern);

// Puts a folder's last-write time a minute back, as a folder looks that nothing changed in
// lately (the saver keeps only the listing of such a folder).
void SetFolderTimeMinuteAgo(const std::string& dir);

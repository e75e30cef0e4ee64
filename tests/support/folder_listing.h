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

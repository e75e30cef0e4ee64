#pragma once
#include <string>

// Whether a path names an existing file, or an existing folder.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

#pragma once
#include <string>

// Whether a path names an existing file, an existing folder, or either.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
bool PathExists(const std::string& path);

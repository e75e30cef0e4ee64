#pragma once
#include <string>

// Makes `folder` and any folders above it that are missing; true when it exists afterwards.
bool CreateFolderPath(const std::string& folder);

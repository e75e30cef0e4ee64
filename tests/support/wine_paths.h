#pragma once
#include <string>

// Paths of the build, as the Windows programs under test see them.
std::string WinePath(const std::string& unixPath);
std::string SourcePath(const std::string& relative);
std::string BinaryPath(const std::string& relative);
// A fresh empty folder below the build tree's test scratch area, as a Windows path.
std::string ScratchDir(const std::string& name);

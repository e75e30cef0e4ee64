#pragma once
#include <set>
#include <string>

// What one run's listing of the photo folders saw, every path folded (FoldCase).
struct SourceScan {
    std::set<std::string> listedFolders;  // listed whole
    std::set<std::string> unreadFolders;  // missing or unreadable: an unplugged drive, a share offline
    std::set<std::string> seenFiles;      // every file of the listed folders, pictures or not
};

// What became of the photo a picture was made from, as far as the scan can tell:
// - Present: its file was listed;
// - Gone: the folder it lay in was listed without it, or (`recursive`) a folder above was
//   listed without the subfolder on its way;
// - Unreachable: the nearest folder above it that the scan met could not be listed;
// - OutOfScope: the scan never looked where it lay (not under the folders it was given, or in
//   a subfolder when subfolders are not listed).
enum class PhotoFate { Present, Gone, Unreachable, OutOfScope };
PhotoFate FateOfPhoto(const std::string& photoPath, const SourceScan& scan, bool recursive);

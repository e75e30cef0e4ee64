#pragma once
#include <string>
#include <vector>

#include "tools/photos/import/gone_photos.h"
#include "tools/photos/import/passed_over.h"

// One picture to import, by full path, with what identifies its current content.
struct SourceFile {
    std::string path;
    unsigned long long size = 0;
    unsigned long long modified = 0;  // last-write time, FILETIME units
};

// A source named on the command line, or a folder, that could not be read, and why.
struct SourceError {
    std::string path;
    std::string text;
};

// The pictures named by the command line's sources, in order: a file as it is, a folder's
// pictures by name (and with `recursive` those of its subfolders, after its own files).
// Pictures are recognised by content. In folders a file whose name says picture is taken
// even when its content is none (making it then fails with the reason), and every other
// file is counted in `passedOver`; a named file that is no picture or cannot be opened adds
// a line to `errors`.
// Each file appears once, at its first place. Folder scans never enter the `excluded` folders
// (full paths: the destination, whose pictures are not sources of the next run). What the
// folder scans saw goes to `scan`.
std::vector<SourceFile> FindSourcePictures(const std::vector<std::string>& sources, bool recursive,
                                           const std::vector<std::string>& excluded, std::vector<SourceError>* errors,
                                           PassedOverFiles* passedOver, SourceScan* scan);

// The full path of a path relative to the current folder.
std::string FullPath(const std::string& path);

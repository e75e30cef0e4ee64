#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "saver/core/picture_geometry.h"

// What a made picture was made from and how. It travels inside the picture's JPEG stream as
// a comment segment, so a later run can tell an up-to-date picture, and a picture made from
// another source, without any list kept beside the pictures.
struct ImportRecord {
    std::string sourcePath;  // full path
    unsigned long long sourceSize = 0;
    unsigned long long sourceModified = 0;  // last-write time, FILETIME units
    PictureSize box = {0, 0};
    int quality = 0;
};

// The comment segment's text.
std::string FormatImportRecord(const ImportRecord& record);
// The record of a picture file's leading bytes (header, then the JPEG stream's first
// segments); false when the bytes hold none.
bool FindImportRecord(const BYTE* bytes, size_t size, ImportRecord* record);

// Made from the same source path (letter case ignored, as Windows names).
bool SameSourcePath(const ImportRecord& a, const ImportRecord& b);
// Up to date: made from the same source file (path, size and time) with the same box and
// quality.
bool IsUpToDate(const ImportRecord& made, const ImportRecord& wanted);

// Leading bytes of a picture file that hold its record.
constexpr size_t kImportRecordSearchBytes = 4096;

#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/photos/import/import_record.h"

// A picture file in the destination folder as the import left it: the file's own size and
// time (so that a file put there since, under the same name, is told apart) and the record
// it carries inside.
struct KeptPicture {
    std::string name;
    unsigned long long size = 0;
    unsigned long long modified = 0;  // FILETIME units
    ImportRecord record;
};

// A photo on which the import's worker process died, by what identifies its content.
struct CrashedPhoto {
    std::string path;
    unsigned long long size = 0;
    unsigned long long modified = 0;
};

// The import's record of a destination folder, kept beside its pictures so that a run in
// which nothing is new opens no picture and no photo.
struct KeptRecord {
    std::map<std::string, KeptPicture> pictures;  // by name, letter case folded
    std::vector<CrashedPhoto> crashed;
};

// One line a picture or crashed photo, fields separated by tabs, paths last (Windows names
// hold no tab or line break).
std::string FormatKeptRecord(const KeptRecord& record);
// False, with `record` empty, for anything but a whole record of that form.
bool ParseKeptRecord(const std::string& text, KeptRecord* record);

// Largest record read: about 150 bytes a picture.
constexpr size_t kMaxKeptRecordBytes = size_t(256) << 20;

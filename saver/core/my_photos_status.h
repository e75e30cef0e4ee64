#pragma once
#include <string>

// The small file the photo import writes beside its record whenever it has saved it, so that
// the settings can say how many pictures My Photos shows and when photos were last brought
// in without listing the pictures.
struct MyPhotosStatusFile {
    unsigned pictures = 0;             // pictures the import made that are in its folder
    unsigned long long savedUtc = 0;   // when the record was saved, FILETIME units (UTC)
};

// "pixtool my photos 1\npictures=N\nsaved=T\n".
std::string FormatMyPhotosStatusFile(const MyPhotosStatusFile& status);
// False for anything else than a whole file of that form.
bool ParseMyPhotosStatusFile(const std::string& text, MyPhotosStatusFile* status);

// Largest status file read: a few dozen bytes are written.
constexpr size_t kMaxMyPhotosStatusBytes = 256;

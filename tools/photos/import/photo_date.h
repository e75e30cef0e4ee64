#pragma once
#include <string>

#include "tools/photos/metadata/exif_date.h"

// When the photo in the file was taken, by its EXIF `DateTimeOriginal`: of a JPEG's EXIF
// segment, a HEIF or AVIF file's Exif item (read with libheif, when its DLLs are there) or a
// WebP file's EXIF chunk. False when the file has none or cannot be read.
bool ReadDateTaken(const std::string& path, PhotoTime* time);

// A picture's name stem for that time: the user's long date format and the time with dots,
// "Wednesday, 12 June 2024 15.30"; characters that no file name may hold become '-'.
std::string TakenStem(const PhotoTime& time);

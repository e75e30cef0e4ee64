#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Format code the library reads a file with: by the file's content when it is a picture,
// whatever its name ("photo.jpeg", a PNG named ".jpg"); otherwise by extension, with
// ".pix" files read by the JPEG reader (which skips their header). FORMAT_BY_EXTENSION
// when neither tells.
int InputFormatOf(const std::string& path);
// Files that the photo import's readers read and the library does not: HEIF, AVIF and WebP
// pictures, and files named as pictures (".heic", ".webp", ".jpeg", ...) whose content is
// no picture, which then fail with the import's reason.
bool ReadByPhotoReaders(const std::string& path);
// Whether the saver's readers read files of a format code (not FORMAT_BY_EXTENSION, nor
// XPM, whose extension they know and which nothing reads).
bool ReadBySaverReaders(int format);
// "BMP", "JPEG", "GIF", "PNG" for a format code.
const char* FormatName(int format);

#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Format code the library reads a file with: by extension, and ".pix" files with the
// JPEG reader (which skips their header). FORMAT_BY_EXTENSION when unknown.
int InputFormatOf(const std::string& path);
// "BMP", "JPEG", "GIF", "PNG" for a format code.
const char* FormatName(int format);
bool IsPixPath(const std::string& path);
// The whole file; false when it cannot be read or is larger than `limit` bytes.
bool ReadWholeFile(const std::string& path, size_t limit, std::vector<BYTE>* bytes);
bool FileExists(const std::string& path);
// Writes a picture file: the header, then the JPEG stream unchanged.
bool WritePixFile(const std::string& path, const std::vector<BYTE>& jpeg, int width, int height);

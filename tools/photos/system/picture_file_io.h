#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "saver/core/join_halves.h"

// Largest photo file read: its bytes are all in memory while its picture is made.
constexpr size_t kMaxSourceBytes = size_t(1) << 30;

// The whole file; false when it cannot be read or is larger than `limit` bytes.
bool ReadWholeFile(const std::string& path, size_t limit, std::vector<BYTE>* bytes);
// Up to `count` bytes from the start of the file (fewer when it is shorter); false when it cannot be opened.
bool ReadFileStart(const std::string& path, size_t count, std::vector<BYTE>* bytes);
// Writes a picture file: the header, then the JPEG stream unchanged.
bool WritePixFile(const std::string& path, const std::vector<BYTE>& jpeg, int width, int height);

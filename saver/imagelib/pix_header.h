#pragma once
#include <windows.h>

#include <cstddef>

// A picture file (".pix") is a 21-byte header followed by a complete JPEG stream. The
// reader skips the header without looking at it; `pixtool pack` is the one writer of it.
constexpr size_t kPixHeaderSize = 21;

// Files whose name ends in "pix" (any letter case) carry the header.
bool HasPixHeader(const char* path);

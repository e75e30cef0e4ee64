#pragma once
#include <windows.h>

#include <cstddef>

// A picture file (".pix") is a 21-byte header followed by a complete JPEG stream. The
// reader skips the header without looking at it; `pixtool pack` writes this layout:
//   0..7   "PICTAVO" and 0x1A
//   8..9   layout version, 1 (little-endian)
//   10..13 length of the JPEG stream in bytes
//   14..15 width, 16..17 height of the picture
//   18..20 zero
constexpr size_t kPixHeaderSize = 21;

// Files whose name ends in "pix" (any letter case) carry the header.
bool HasPixHeader(const char* path);
void MakePixHeader(BYTE header[kPixHeaderSize], DWORD streamLength, int width, int height);

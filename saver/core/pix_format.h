#pragma once
#include <windows.h>

#include <cstddef>

#include "framework/cstring.h"

// A picture file (".pix") is a 21-byte header followed by a complete, unchanged JPEG
// stream. The saver's reader skips the header without looking at it; pixtool is the one
// writer of it. The header (all numbers little-endian):
//   0..7   "PICTAVO" and 0x1A
//   8..9   layout version, 1
//   10..13 length of the JPEG stream in bytes
//   14..15 width, 16..17 height of the picture
//   18..20 zero
constexpr size_t kPixHeaderSize = 21;
constexpr char kPixMagic[] = "PICTAVO\x1A";
constexpr size_t kPixMagicSize = sizeof(kPixMagic) - 1;
constexpr int kPixLayoutVersion = 1;
// The extension of picture files, as written ("IMG_0412.pix").
constexpr char kPixExtension[] = ".pix";

// The header for a JPEG stream of `streamLength` bytes showing a picture of
// `width` x `height` pixels.
void MakePixHeader(BYTE header[kPixHeaderSize], DWORD streamLength, int width, int height);

// The reader's rule: files whose name ends in "pix" (any letter case) carry the header.
bool HasPixHeader(const char* path);

// The slideshow's rule: a folder entry is a picture when the text after the last "." of
// its name is "pix" in any letter case.
BOOL IsPictureFileName(const CString& name);
BOOL IsPictureFileName(const char* name, size_t length);

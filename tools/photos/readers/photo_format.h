#pragma once
#include <windows.h>

#include <cstddef>

#include "saver/core/picture_formats.h"

// Bytes at the start of a file that RecognisePhoto needs to decide (a HEIF file's list of
// brands included).
constexpr size_t kPhotoSignatureBytes = 64;

// The first format of the table whose signature the bytes carry.
PhotoFormat RecognisePhoto(const BYTE* bytes, size_t size);
// The format's name in the table ("JPEG", "picture file", "WebP"), or "unknown".
const char* PhotoFormatName(PhotoFormat format);

// The reason given for a file that is none of the pictures pixtool reads.
constexpr char kNotAPicture[] = "not a picture (JPEG, PNG, GIF, BMP, HEIF, AVIF, WebP or picture file)";

#pragma once
#include <windows.h>

#include <cstddef>

// The kinds of picture file pixtool reads, told apart by their first bytes rather than by
// their names, so that "photo.jpeg", "IMG_0001.JPEG" or a PNG named ".jpg" are all read.
enum class PhotoFormat { None, Jpeg, Png, Gif, Bmp, Pix, Heif, Avif, Webp };

// Bytes at the start of a file that RecognisePhoto needs to decide (a HEIF file's list of
// brands included).
constexpr size_t kPhotoSignatureBytes = 64;

PhotoFormat RecognisePhoto(const BYTE* bytes, size_t size);
// "JPEG", "PNG", "GIF", "BMP", "picture file", "HEIF", "AVIF", "WebP" or "unknown".
const char* PhotoFormatName(PhotoFormat format);

// The reason given for a file that is none of the pictures pixtool reads.
constexpr char kNotAPicture[] = "not a picture (JPEG, PNG, GIF, BMP, HEIF, AVIF, WebP or picture file)";

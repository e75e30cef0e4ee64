#pragma once
#include <windows.h>

#include <cstddef>

// The kinds of picture file pixtool reads, told apart by their first bytes rather than by
// their names, so that "photo.jpeg", "IMG_0001.JPEG" or a PNG named ".jpg" are all read.
enum class PhotoFormat { None, Jpeg, Png, Gif, Bmp, Pix };

// Bytes at the start of a file that RecognisePhoto needs to decide.
constexpr size_t kPhotoSignatureBytes = 32;

PhotoFormat RecognisePhoto(const BYTE* bytes, size_t size);
// "JPEG", "PNG", "GIF", "BMP", "picture file" or "unknown".
const char* PhotoFormatName(PhotoFormat format);

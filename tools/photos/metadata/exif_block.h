#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

// EXIF data as other containers than JPEG store it, turned into the payload of a JPEG APP1
// segment ("Exif", two zero bytes, then the TIFF structure) that the EXIF readers take.
// Empty when the block holds no TIFF structure.

// A WebP `EXIF` chunk: the TIFF structure itself (some writers put the APP1 signature first).
std::vector<BYTE> ExifSegmentOfTiff(const BYTE* data, size_t size);
// A HEIF `Exif` item: a 4-byte big-endian offset to the TIFF structure, counted from the end
// of the offset.
std::vector<BYTE> ExifSegmentOfHeifItem(const BYTE* data, size_t size);

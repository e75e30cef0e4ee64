#pragma once
#include <windows.h>

#include <cstddef>

// The orientation tag (0x0112) of the main image's directory (IFD0) of an APP1 "Exif"
// segment, `data` being the segment's payload after its length field. Only IFD0 is read,
// never the thumbnail's directory; every offset and count is checked against `size`.
// Returns 1 to 8; 1 when there is no tag, or its value or the segment is not valid, in
// which case `damaged` is set.
int ExifOrientation(const BYTE* data, size_t size, bool* damaged);

// An APP1 segment payload that is EXIF data (other APP1 segments hold XMP and the like).
bool IsExifSegment(const BYTE* data, size_t size);

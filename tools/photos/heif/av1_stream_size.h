#pragma once
#include <windows.h>

#include <cstddef>

// The largest picture the sequence headers of an AV1 stream allow (max_frame_width and
// max_frame_height), which is what dav1d allocates for when a frame follows. The stream is
// OBUs of the low-overhead format, as AVIF stores them: its `av1C` configuration OBUs, then
// the item's data. 0x0 when it holds no sequence header; false when an OBU runs past the
// end or a sequence header is cut short. Every read is bounded by `size`.
bool Av1StreamPictureSize(const BYTE* obus, size_t size, unsigned* width, unsigned* height);

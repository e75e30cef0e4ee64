#pragma once
#include <windows.h>

#include <cstddef>

// Checks that `data` starts a JPEG stream the reader can decode and gives its frame size;
// FALSE for anything else.
BOOL ProbeJpegStream(const BYTE* data, size_t size, int* width, int* height);

#pragma once
#include <windows.h>

#include "saver/imagelib/pix_header.h"

// The header of a picture file for a JPEG stream of `streamLength` bytes showing a
// picture of `width` x `height` pixels.
void MakePixHeader(BYTE header[kPixHeaderSize], DWORD streamLength, int width, int height);

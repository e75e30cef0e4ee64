#pragma once
#include <windows.h>

#include <string>

// Writes a picture file (".pix": the 21-byte header and a JPEG stream) of one colour, as the
// slideshow loads them. FALSE when it could not be written.
bool WriteSolidPicture(const std::string& path, int width, int height, COLORREF colour);

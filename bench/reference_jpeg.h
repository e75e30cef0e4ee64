#pragma once
#include <string>

// Decodes a JPEG with libjpeg-turbo the way djpeg -colors 128 does (two-pass quantisation
// to 128 colours, Floyd-Steinberg dithering), keeping every row in memory; false on failure.
bool DecodeLikeDjpeg(const std::string& path);

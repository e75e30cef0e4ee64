#pragma once
#include <windows.h>

#include <cstddef>

// The largest canvas a grid (`grid`) or overlay (`iovl`) item of the file lays its pictures
// out on, as its own data states it: libheif takes memory for that size, which the declared
// size (`ispe`) need not match, when it decodes the primary picture, a grid or overlay among
// its tiles or layers, or one beside it. False when the file has no grid or overlay whose
// description can be read. Every read is bounded by `size`.
bool HeifDerivedCanvas(const BYTE* bytes, size_t size, unsigned* width, unsigned* height);

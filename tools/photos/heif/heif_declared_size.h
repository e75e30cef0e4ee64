#pragma once
#include <windows.h>

#include <cstddef>

// The largest size (`ispe`) the boxes declare for the pictures that decoding the primary
// picture decodes: the primary picture itself, the pictures it is made of (`dimg`: a
// grid's tiles, an overlay's layers, and theirs in turn) and its alpha picture (`auxl`).
// Sides are compared one by one, each the largest of them. False when none of them
// declares a size or the boxes cannot be read. Every read is bounded by `size`.
bool HeifLargestDeclaredSize(const BYTE* bytes, size_t size, unsigned* width, unsigned* height);

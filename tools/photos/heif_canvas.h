#pragma once
#include <windows.h>

#include <cstddef>

// The canvas a grid (`grid`) or overlay (`iovl`) primary picture lays its pictures out on,
// as its own data states it: libheif takes memory for that size, which the declared size
// (`ispe`) need not match. False when the primary picture is no grid or overlay, or its
// description cannot be read (libheif then refuses it too). Every read is bounded by `size`.
bool HeifDerivedCanvas(const BYTE* bytes, size_t size, unsigned* width, unsigned* height);

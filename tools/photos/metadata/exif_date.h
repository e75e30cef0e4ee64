#pragma once
#include <windows.h>

#include <cstddef>

// When a photo was taken, as its camera's clock said.
struct PhotoTime {
    int year, month, day, hour, minute, second;
};

// The EXIF `DateTimeOriginal` (tag 0x9003 of the Exif directory that IFD0 points to) of an
// APP1 "Exif" segment payload, "YYYY:MM:DD HH:MM:SS". False when there is none or it is no
// valid date; every offset is checked against `size`.
bool ExifDateTaken(const BYTE* data, size_t size, PhotoTime* time);

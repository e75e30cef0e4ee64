/*
 * Compares just the last three characters, with no dot required; a null or shorter path gives
 * false.
 */
#include "saver/imagelib/pix_header.h"

#include <cstring>

bool HasPixHeader(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    if (length < 3) return false;
    const char* tail = path + length - 3;
    return (tail[0] == 'P' || tail[0] == 'p') && (tail[1] == 'I' || tail[1] == 'i') && (tail[2] == 'X' || tail[2] == 'x');
}

#pragma once
#include <windows.h>

#include <cstddef>

#include "tools/photos/heif/byte_cursor.h"

// The boxes of an ISO base media file (HEIF, AVIF), each checked against the bytes it lies in.
struct Box {
    const BYTE* body;  // after the header
    size_t size;       // of the body
    char type[4];
};

// Walks the boxes in [data, data + size).
class BoxReader {
public:
    BoxReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    // The next box; false at the end or at a box that runs past it.
    bool Next(Box* box);

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_at = 0;
};

bool Is(const Box& box, const char* type);
// The first box of `type` in [data, data + size).
bool FindChild(const BYTE* data, size_t size, const char* type, Box* found);
// The children of the file's `meta` box (after its version and flags) and the primary
// item's id (`pitm`); false when either cannot be read.
bool FindPrimaryItem(const BYTE* bytes, size_t size, const BYTE** children, size_t* childrenSize,
                     unsigned long long* primary);

#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdio>

// The bytes of a GIF file, read ahead 16384 at a time; or bytes already in memory.
class GifByteSource {
public:
    explicit GifByteSource(FILE* file) : m_file(file) {}
    GifByteSource(const BYTE* data, size_t size) : m_pos(data), m_end(data + size) {}
    GifByteSource(const GifByteSource&) = delete;
    GifByteSource& operator=(const GifByteSource&) = delete;

    // The next byte (0..255), or -1 at the end.
    int GetByte() { return m_pos < m_end ? *m_pos++ : Refill(); }
    // Copies up to `count` bytes; returns how many there were.
    size_t Read(BYTE* target, size_t count);
    // FALSE when the data ends first.
    bool Skip(size_t count);

private:
    int Refill();

    FILE* m_file = nullptr;
    const BYTE* m_pos = nullptr;
    const BYTE* m_end = nullptr;
    BYTE m_buffer[16384];
};

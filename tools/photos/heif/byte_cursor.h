#pragma once
#include <windows.h>

#include <cstddef>

// A big-endian number of `bytes` bytes.
inline unsigned long long Big(const BYTE* p, size_t bytes) {
    unsigned long long value = 0;
    for (size_t i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

// Reads [data, data + size) from the front: single bytes, or big-endian fields of 0 to 8
// bytes. Reading past the end fails and moves nothing.
class ByteCursor {
public:
    ByteCursor(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    bool Next(BYTE* byte) {
        if (m_at >= m_size) return false;
        *byte = m_data[m_at++];
        return true;
    }
    bool Read(size_t bytes, unsigned long long* value) {
        if (bytes > m_size - m_at) return false;
        *value = Big(m_data + m_at, bytes);
        m_at += bytes;
        return true;
    }
    bool Skip(size_t bytes) {
        if (bytes > m_size - m_at) return false;
        m_at += bytes;
        return true;
    }
    const BYTE* Here() const { return m_data + m_at; }
    size_t Left() const { return m_size - m_at; }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_at = 0;
};

#pragma once
#include <windows.h>

#include <cstddef>

// Reads the bits of a coded stream's header, most significant first, from the bytes its
// `Bytes` source gives (`bool Next(BYTE*)`, false at the end); reading past the end fails.
template <class Bytes>
class StreamBits {
public:
    explicit StreamBits(const Bytes& bytes) : m_bytes(bytes) {}

    bool Bits(int count, unsigned* value) {
        *value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_bit == 0 && !m_bytes.Next(&m_byte)) return false;
            m_bit = m_bit == 0 ? 8 : m_bit;
            *value = *value << 1 | ((m_byte >> --m_bit) & 1);
        }
        return true;
    }
    bool Skip(int count) {
        unsigned ignored;
        for (; count > 24; count -= 24)
            if (!Bits(24, &ignored)) return false;
        return Bits(count, &ignored);
    }
    // The zeros before the next 1, and that 1; false past `most` zeros.
    bool LeadingZeros(int most, int* zeros) {
        *zeros = 0;
        for (unsigned bit = 0;; ++*zeros) {
            if (!Bits(1, &bit)) return false;
            if (bit) return true;
            if (*zeros == most) return false;
        }
    }

private:
    Bytes m_bytes;
    BYTE m_byte = 0;
    int m_bit = 0;
};

/*
 * Hands out bytes from the window between m_pos and m_end, which lies in m_buffer for a file or in
 * the caller's memory. An empty window leads to Refill, which loads the next block, or returns -1
 * when there is no file behind the source or nothing more can be read.
 */
#include "saver/imagelib/gif_byte_source.h"

#include <cstring>

// Returns the first new byte already consumed, so callers must count it themselves.
int GifByteSource::Refill() {
    if (!m_file) return -1;
    const size_t got = std::fread(m_buffer, 1, sizeof(m_buffer), m_file);
    if (got == 0) return -1;
    m_pos = m_buffer;
    m_end = m_buffer + got;
    return *m_pos++;
}

size_t GifByteSource::Read(BYTE* target, size_t count) {
    size_t done = 0;
    while (done < count) {
        if (m_pos == m_end) {
            const int first = Refill();
            if (first < 0) break;
            target[done++] = static_cast<BYTE>(first);
            continue;
        }
        const size_t available = static_cast<size_t>(m_end - m_pos);
        // Copies what the window holds, then refills. With full 16384-byte blocks, 20000 bytes
        // from an empty window arrive as 1 + 16383 + 1 + 3615.
        const size_t piece = available < count - done ? available : count - done;
        std::memcpy(target + done, m_pos, piece);
        m_pos += piece;
        done += piece;
    }
    return done;
}

bool GifByteSource::Skip(size_t count) {
    while (count > 0) {
        if (m_pos == m_end) {
            // Refill hands out the first new byte, which counts as skipped.
            if (Refill() < 0) return false;
            --count;
            continue;
        }
        const size_t available = static_cast<size_t>(m_end - m_pos);
        const size_t piece = available < count ? available : count;
        m_pos += piece;
        count -= piece;
    }
    return true;
}

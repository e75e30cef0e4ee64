#include "tools/photos/heif/heif_boxes.h"

#include <cstring>

bool BoxReader::Next(Box* box) {
    if (m_size - m_at < 8) return false;
    const BYTE* p = m_data + m_at;
    unsigned long long size = Big(p, 4);
    size_t header = 8;
    if (size == 1) {
        if (m_size - m_at < 16) return false;
        size = Big(p + 8, 8);
        header = 16;
    } else if (size == 0) {
        size = m_size - m_at;
    }
    if (size < header || size > m_size - m_at) return false;
    std::memcpy(box->type, p + 4, 4);
    box->body = p + header;
    box->size = static_cast<size_t>(size) - header;
    m_at += static_cast<size_t>(size);
    return true;
}

bool Is(const Box& box, const char* type) { return std::memcmp(box.type, type, 4) == 0; }

bool FindChild(const BYTE* data, size_t size, const char* type, Box* found) {
    BoxReader reader(data, size);
    while (reader.Next(found))
        if (Is(*found, type)) return true;
    return false;
}

bool FindPrimaryItem(const BYTE* bytes, size_t size, const BYTE** children, size_t* childrenSize,
                     unsigned long long* primary) {
    Box meta, pitm;
    if (!FindChild(bytes, size, "meta", &meta) || meta.size < 4) return false;
    *children = meta.body + 4;
    *childrenSize = meta.size - 4;
    if (!FindChild(*children, *childrenSize, "pitm", &pitm) || pitm.size < 6) return false;
    const size_t idBytes = pitm.body[0] == 0 ? 2 : 4;
    if (pitm.size < 4 + idBytes) return false;
    *primary = Big(pitm.body + 4, idBytes);
    return true;
}

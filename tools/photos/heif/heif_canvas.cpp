#include "tools/photos/heif/heif_canvas.h"

#include <cstring>
#include <initializer_list>

#include "tools/photos/heif/heif_boxes.h"

namespace {
// The most a grid's or overlay's description needs: version and flags, the overlay's four
// fill values, and two 32-bit sides.
constexpr size_t kMaxDescriptionBytes = 2 + 8 + 8;

// Calls `visit(id, type)` for each item the `iinf` box names.
template <typename Visit>
void ForEachItem(const Box& iinf, Visit visit) {
    if (iinf.size < 4) return;
    const size_t countBytes = iinf.body[0] == 0 ? 2 : 4;
    if (iinf.size < 4 + countBytes) return;
    BoxReader reader(iinf.body + 4 + countBytes, iinf.size - 4 - countBytes);
    for (Box infe; reader.Next(&infe);) {
        if (!Is(infe, "infe") || infe.size < 4 || infe.body[0] < 2) continue;
        const size_t idBytes = infe.body[0] == 2 ? 2 : 4;
        if (infe.size < 4 + idBytes + 2 + 4) continue;
        visit(Big(infe.body + 4, idBytes), reinterpret_cast<const char*>(infe.body + 4 + idBytes + 2));
    }
}

// The first bytes of item `id`'s data, up to `capacity`, from its extents in the file or
// in the `idat` box.
bool ItemStart(const BYTE* bytes, size_t size, const Box& iloc, const Box* idat, unsigned long long id, BYTE* start,
               size_t capacity, size_t* got) {
    ByteCursor f(iloc.body, iloc.size);
    unsigned long long version = 0, ignored = 0, sizes = 0, more = 0, count = 0;
    if (!f.Read(1, &version) || !f.Read(3, &ignored) || version > 2 || !f.Read(1, &sizes) || !f.Read(1, &more))
        return false;
    const size_t offsetBytes = sizes >> 4, lengthBytes = sizes & 15, baseBytes = more >> 4,
                 indexBytes = version >= 1 ? (more & 15) : 0;
    for (size_t b : {offsetBytes, lengthBytes, baseBytes, indexBytes})
        if (b != 0 && b != 4 && b != 8) return false;
    if (!f.Read(version < 2 ? 2 : 4, &count)) return false;
    for (unsigned long long item = 0; item < count; ++item) {
        unsigned long long itemId = 0, method = 0, base = 0, extents = 0;
        if (!f.Read(version < 2 ? 2 : 4, &itemId) || (version >= 1 && !f.Read(2, &method)) || !f.Read(2, &ignored) ||
            !f.Read(baseBytes, &base) || !f.Read(2, &extents))
            return false;
        method &= 15;
        *got = 0;
        for (unsigned long long e = 0; e < extents; ++e) {
            unsigned long long offset = 0, length = 0;
            if (!f.Read(indexBytes, &ignored) || !f.Read(offsetBytes, &offset) || !f.Read(lengthBytes, &length))
                return false;
            if (itemId != id || *got == capacity) continue;
            const BYTE* from = method == 1 && idat ? idat->body : bytes;
            const size_t fromSize = method == 1 && idat ? idat->size : size;
            if (method > 1 || (method == 1 && !idat) || base > fromSize || offset > fromSize - base) return false;
            const size_t available = fromSize - static_cast<size_t>(base + offset);
            size_t take = length == 0 || length > available ? available : static_cast<size_t>(length);
            if (take > capacity - *got) take = capacity - *got;
            std::memcpy(start + *got, from + base + offset, take);
            *got += take;
        }
        if (itemId == id) return true;
    }
    return false;
}

// The canvas grid or overlay item `id` states in its description.
bool ItemCanvas(const BYTE* bytes, size_t size, const Box& iloc, const Box* idat, unsigned long long id, bool overlay,
                unsigned long long* width, unsigned long long* height) {
    BYTE start[kMaxDescriptionBytes];
    size_t got = 0;
    if (!ItemStart(bytes, size, iloc, idat, id, start, sizeof start, &got)) return false;
    ByteCursor f(start, got);
    unsigned long long version = 0, flags = 0, skipped = 0;
    // A grid's rows and columns, an overlay's four fill values.
    if (!f.Read(1, &version) || !f.Read(1, &flags) || !f.Read(overlay ? 8 : 2, &skipped)) return false;
    const size_t sideBytes = (flags & 1) ? 4 : 2;
    return f.Read(sideBytes, width) && f.Read(sideBytes, height);
}
}

bool HeifDerivedCanvas(const BYTE* bytes, size_t size, unsigned* width, unsigned* height) {
    const BYTE* children = nullptr;
    size_t childrenSize = 0;
    unsigned long long primary = 0;
    Box iinf, iloc, idat;
    if (!FindPrimaryItem(bytes, size, &children, &childrenSize, &primary) ||
        !FindChild(children, childrenSize, "iinf", &iinf) || !FindChild(children, childrenSize, "iloc", &iloc))
        return false;
    const bool hasIdat = FindChild(children, childrenSize, "idat", &idat);
    bool found = false;
    unsigned long long largestArea = 0;
    ForEachItem(iinf, [&](unsigned long long id, const char* type) {
        const bool overlay = std::memcmp(type, "iovl", 4) == 0;
        unsigned long long w = 0, h = 0;
        if ((!overlay && std::memcmp(type, "grid", 4) != 0) ||
            !ItemCanvas(bytes, size, iloc, hasIdat ? &idat : nullptr, id, overlay, &w, &h))
            return;
        if (!found || w * h > largestArea) {
            largestArea = w * h;
            *width = static_cast<unsigned>(w);
            *height = static_cast<unsigned>(h);
        }
        found = true;
    });
    return found;
}

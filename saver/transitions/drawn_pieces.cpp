#include "saver/transitions/drawn_pieces.h"

#include <algorithm>

namespace {
// Drawing smaller than this goes in one hand-over however it lies.
constexpr long long kSmallSquarePixels = 64 * 64;

long long Pixels(const RECT& r) {
    if (r.right <= r.left || r.bottom <= r.top) return 0;
    return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

RECT Around(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
}  // namespace

BOOL PendingDrawing::HandOverBefore(const RECT& piece) {
    const long long pixels = Pixels(piece);
    if (pixels == 0) return FALSE;
    if (m_pixels == 0) {
        m_bounds = piece;
        m_pixels = pixels;
        return FALSE;
    }
    const RECT around = Around(m_bounds, piece);
    const long long drawn = m_pixels + pixels;
    if (Pixels(around) > std::max(2 * drawn, kSmallSquarePixels)) {
        m_bounds = piece;
        m_pixels = pixels;
        return TRUE;
    }
    m_bounds = around;
    m_pixels = drawn;
    return FALSE;
}

void PendingDrawing::Clear() {
    m_bounds = RECT{};
    m_pixels = 0;
}

BOOL ContainsRect(const RECT& outer, const RECT& inner) {
    return Pixels(inner) > 0 && inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

FrameParts FrameAround(const RECT& outer, const RECT& inner) {
    FrameParts frame = {};
    const RECT candidates[4] = {
        {outer.left, outer.top, outer.right, inner.top},
        {outer.left, inner.bottom, outer.right, outer.bottom},
        {outer.left, inner.top, inner.left, inner.bottom},
        {inner.right, inner.top, outer.right, inner.bottom},
    };
    for (const RECT& part : candidates) {
        if (Pixels(part) > 0) frame.parts[frame.count++] = part;
    }
    return frame;
}

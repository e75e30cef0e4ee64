#include "saver/transitions/dc_transition_canvas.h"

#include <utility>

#include "saver/transitions/reveal_plan.h"

namespace {
// Hands the window's drawing to the screen now. Under Wine a look at the message queue that
// finds it empty sends what was drawn to the X server; elsewhere it costs a look.
void HandOverDrawing() { ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT); }

// The parts of `rect` not drawn by `last`, the drawing before it of the same kind: the frame
// around `last` when `rect` holds it, otherwise `rect` whole.
FrameParts NewParts(const RECT& rect, const RECT& last) {
    if (ContainsRect(rect, last)) return FrameAround(rect, last);
    FrameParts whole = {1, {rect}};
    return whole;
}
}  // namespace

// The abort flag is held by reference, so a change during an effect is seen, and the flag must
// outlive this object.
DcTransitionCanvas::DcTransitionCanvas(HDC target, const Picture& picture, HBRUSH background,
                                       std::function<void()> pause, const BOOL& abort)
    : m_target(target), m_picture(picture), m_background(background), m_pause(std::move(pause)), m_abort(abort) {}

void DcTransitionCanvas::Copy(int x, int y, int width, int height) {
    RECT drawn;
    if (!m_picture.source ||
        !ClipCopyToPicture(x, y, width, height, m_picture.width, m_picture.height, &drawn))
        return;
    const RECT rect = {m_picture.x + drawn.left, m_picture.y + drawn.top, m_picture.x + drawn.right,
                       m_picture.y + drawn.bottom};
    const FrameParts parts = NewParts(rect, m_lastCopy);
    m_lastCopy = rect;
    for (int i = 0; i < parts.count; ++i) {
        DrawPiece(parts.parts[i], [this](const RECT& piece) {
            ::BitBlt(m_target, piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top,
                     m_picture.source, piece.left - m_picture.x, piece.top - m_picture.y, SRCCOPY);
        });
    }
}

void DcTransitionCanvas::Fill(int left, int top, int right, int bottom) {
    const RECT rect = {left, top, right, bottom};
    const FrameParts parts = NewParts(rect, m_lastFill);
    m_lastFill = rect;
    for (int i = 0; i < parts.count; ++i)
        DrawPiece(parts.parts[i], [this](const RECT& piece) { ::FillRect(m_target, &piece, m_background); });
}

template <typename Draw>
void DcTransitionCanvas::DrawPiece(const RECT& piece, Draw draw) {
    if (m_pending.HandOverBefore(piece)) HandOverDrawing();
    draw(piece);
}

void DcTransitionCanvas::Pause() {
    // The pause looks at the message queue, which hands the drawing over.
    m_pending.Clear();
    m_pause();
}

bool DcTransitionCanvas::Aborted() const {
    return m_abort != FALSE;
}

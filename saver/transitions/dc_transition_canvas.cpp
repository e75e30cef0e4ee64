/*
 * Turns an effect's copy, fill and pause requests into calls on the target, and reports whether to
 * stop. Copies are given in picture coordinates and shifted to the picture's place, while fills
 * are used as they come.
 */
#include "saver/transitions/dc_transition_canvas.h"

#include <utility>

#include "saver/transitions/reveal_plan.h"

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
    ::BitBlt(m_target, m_picture.x + drawn.left, m_picture.y + drawn.top, drawn.right - drawn.left,
             drawn.bottom - drawn.top, m_picture.source, drawn.left, drawn.top, SRCCOPY);
}

void DcTransitionCanvas::Fill(int left, int top, int right, int bottom) {
    const RECT rect = {left, top, right, bottom};
    ::FillRect(m_target, &rect, m_background);
}

void DcTransitionCanvas::Pause() {
    m_pause();
}

bool DcTransitionCanvas::Aborted() const {
    return m_abort != FALSE;
}

#pragma once
#include <windows.h>

#include "saver/transitions/dc_transition_canvas.h"
#include "saver/transitions/erase_plan.h"

// Carries out an effect's plan on a window: the reveal of a picture from the device context
// that holds it, or the erase of the area a picture leaves, pausing between the steps. A
// close request during a pause aborts the effect; the slideshow window owns one.
class TransitionRunner {
public:
    void Reveal(HDC target, const DcTransitionCanvas::Picture& picture, HBRUSH background, int effect);
    void Erase(HWND window, const EraseArea& area, HBRUSH background, int effect);
    // The pause between two steps; a close request sets m_bAbort.
    void Pause(int milliseconds);

    // Set by a close request in a pause; no effect runs until it is cleared.
    BOOL m_bAbort = FALSE;
    // An erase or reveal is running (its pauses dispatch messages).
    BOOL m_bInTransition = FALSE;
};

/*
 * Runs an effect's plan on a device context, one step at a time. The canvas calls Pause between
 * steps and is handed m_bAbort, so a close request seen in a pause ends the plan's loops.
 */
#include "saver/transitions/transition_runner.h"

#include "framework/gdi.h"

#include "saver/transitions/effect_steps.h"
#include "saver/transitions/reveal_plan.h"
#include "saver/transitions/transition_pause.h"
#include "saver/transitions/transition_phase.h"

void TransitionRunner::Reveal(HDC target, const DcTransitionCanvas::Picture& picture, HBRUSH background, int effect) {
    // Nothing here clears m_bAbort, so an erase that was aborted also skips the reveal after it.
    if (m_bAbort || target == nullptr)
        return;
    const TransitionPhase phase(m_bInTransition);
    DcTransitionCanvas canvas(target, picture, background, [this] { Pause(TRANSITION_PAUSE_MS); }, m_bAbort);
    PlanReveal(effect, picture.width, picture.height, canvas);
}

void TransitionRunner::Erase(HWND window, const EraseArea& area, HBRUSH background, int effect) {
    CClientDC dc(window);
    if (dc.GetSafeHdc() == nullptr)
        return;
    const TransitionPhase phase(m_bInTransition);
    // An erase has no source picture, so the canvas gets a null one of size zero.
    const DcTransitionCanvas::Picture noPicture = {nullptr, 0, 0, 0, 0};
    DcTransitionCanvas canvas(dc.GetSafeHdc(), noPicture, background, [this] { Pause(TRANSITION_PAUSE_MS); }, m_bAbort);
    PlanErase(effect, area, canvas);
}

void TransitionRunner::Pause(int milliseconds) {
    if (PumpTransitionPause(milliseconds))
        m_bAbort = TRUE;
}

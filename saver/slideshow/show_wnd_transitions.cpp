// The slideshow window's transition operations: they run an effect's steps on the window.
#include "saver/slideshow/show_wnd.h"

#include "saver/transitions/random.h"
#include "saver/transitions/dc_transition_canvas.h"
#include "saver/transitions/effect_choice.h"
#include "saver/transitions/effect_steps.h"
#include "saver/transitions/erase_plan.h"
#include "saver/transitions/reveal_plan.h"
#include "saver/transitions/transition_phase.h"
#include "saver/transitions/transition_pause.h"

void CShowWnd::RevealPicture(CDC* dc, int effect) {
    if (m_bPreview)
        effect = 0;
    // Once an effect has been aborted, later reveals return here for as long as the flag stands.
    if (m_bAbort || dc == nullptr || dc->GetSafeHdc() == nullptr)
        return;
    // Lasts to the end of the method, so timer ticks dispatched during the pauses start no move or
    // picture change.
    const TransitionPhase phase(m_bInTransition);
    const DcTransitionCanvas::Picture picture = {m_backBuffer.Dc(), m_x, m_y, m_drawWidth, m_drawHeight};
    // The canvas gets the pause as a callback; a pause can set m_bAbort while the effect is still
    // running.
    DcTransitionCanvas canvas(dc->GetSafeHdc(), picture, m_backBrush, [this] { TransitionDelay(TRANSITION_PAUSE_MS); },
                              m_bAbort);
    PlanReveal(effect, m_drawWidth, m_drawHeight, canvas);
}

int CShowWnd::ErasePicture(int effect, int band) {
    if (m_bPreview)
        effect = 0;
    RECT client = {};
    GetClientRect(&client);
    const EraseArea area = ChooseEraseArea(band, EraseArea{m_prevX, m_prevY, m_prevWidth, m_prevHeight}, client);
    CClientDC dc(m_hWnd);
    if (dc.GetSafeHdc() == nullptr)
        return 1;
    const TransitionPhase phase(m_bInTransition);
    // An erase paints with the background brush alone, so the canvas gets an empty picture without
    // a source DC.
    const DcTransitionCanvas::Picture noPicture = {nullptr, 0, 0, 0, 0};
    DcTransitionCanvas canvas(dc.GetSafeHdc(), noPicture, m_backBrush, [this] { TransitionDelay(TRANSITION_PAUSE_MS); },
                              m_bAbort);
    PlanErase(effect, area, canvas);
    return 1;
}

void CShowWnd::TransitionDelay(int milliseconds) {
    // A pause that reports an interruption sets the flag; one that runs its course leaves an
    // earlier abort standing.
    if (PumpTransitionPause(milliseconds))
        m_bAbort = TRUE;
}

int CShowWnd::ChooseRandomEffect() {
    return EffectFromRandom(NextRandom());
}

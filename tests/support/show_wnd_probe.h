#pragma once
#include "saver/slideshow/show_wnd.h"
#include "saver/slideshow/slideshow_host.h"

// The slideshow window's members and those of its stage, by their own names, for tests
// that check or arrange its state: Probe(window).m_x reads or sets the stage's m_x. The
// operations that only the window itself calls are reached here too.
class ShowWndProbe {
public:
    // The cast lets a test holding a const pointer set members too. It is valid as long as the
    // window object itself was not created const, as with the fixture's `new CShowWnd()`.
    explicit ShowWndProbe(const CShowWnd* window) : ShowWndProbe(*const_cast<CShowWnd*>(window)) {}

    std::unique_ptr<CImage>& m_pImage;
    BOOL& m_bPictureShown;
    CBrush& m_backBrush;
    BackBuffer& m_backBuffer;
    int& m_drawWidth;
    int& m_drawHeight;
    int& m_prevWidth;
    int& m_prevHeight;
    int& m_imageWidth;
    int& m_imageHeight;
    int& m_x;
    int& m_y;
    int& m_prevX;
    int& m_prevY;
    int& m_effect;
    TickerBand& m_ticker;
    TransitionRunner& m_transitions;
    UINT_PTR& m_changeTimer;
    int& m_changeInterval;
    LoadState& m_loadState;
    BOOL& m_bPreview;
    SlideshowHost*& m_pApp;
    int& m_dx;
    int& m_dy;
    int& m_floatStepIn96ths;
    RECT& m_rcClient;
    RECT& m_rcDesktop;
    BOOL& m_bTrueColour;
    PictureStage& m_stage;

    BOOL NextPicture() { return m_window.NextPicture(); }
    int ChooseRandomEffect() { return m_window.ChooseRandomEffect(); }
    void TickerStep(BOOL forced) { m_window.TickerStep(forced); }
    int ComposeTickerText() { return m_window.ComposeTickerText(); }
    void RedrawMoved() { m_stage.RedrawMoved(); }
    // One movement tick for the Movement in the settings.
    BOOL MoveStep() { return m_stage.MoveStep(m_pApp->Settings().Movement); }

private:
    explicit ShowWndProbe(CShowWnd& w)
        : m_pImage(w.m_stage.m_pImage), m_bPictureShown(w.m_stage.m_bPictureShown), m_backBrush(w.m_backBrush),
          m_backBuffer(w.m_stage.m_backBuffer), m_drawWidth(w.m_stage.m_drawWidth),
          m_drawHeight(w.m_stage.m_drawHeight), m_prevWidth(w.m_stage.m_prevWidth),
          m_prevHeight(w.m_stage.m_prevHeight), m_imageWidth(w.m_stage.m_imageWidth),
          m_imageHeight(w.m_stage.m_imageHeight), m_x(w.m_stage.m_x), m_y(w.m_stage.m_y), m_prevX(w.m_stage.m_prevX),
          m_prevY(w.m_stage.m_prevY), m_effect(w.m_stage.m_effect), m_ticker(w.m_ticker),
          m_transitions(w.m_stage.m_transitions), m_changeTimer(w.m_changeTimer),
          m_changeInterval(w.m_changeInterval), m_loadState(w.m_loadState), m_bPreview(w.m_bPreview),
          m_pApp(w.m_pApp), m_dx(w.m_stage.m_dx), m_dy(w.m_stage.m_dy),
          m_floatStepIn96ths(w.m_stage.m_floatStepIn96ths), m_rcClient(w.m_stage.m_rcClient),
          m_rcDesktop(w.m_rcDesktop), m_bTrueColour(w.m_stage.m_bTrueColour), m_stage(w.m_stage), m_window(w) {}

    CShowWnd& m_window;
};

inline ShowWndProbe Probe(const CShowWnd* window) { return ShowWndProbe(window); }
inline ShowWndProbe Probe(const CShowWnd& window) { return ShowWndProbe(&window); }

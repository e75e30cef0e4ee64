/*
 * Lets tests read and change the state of a slideshow window through references that carry the
 * names of its members. Probe builds a short-lived object bound to the window, and an assignment
 * through it changes the window itself. Nothing is copied, so a probe must not be used after its
 * window object is gone.
 */
#pragma once
#include "saver/slideshow/show_wnd.h"

// The slideshow window's members, by their own names, for tests that check or arrange its
// state: Probe(window).m_x reads or sets the window's m_x.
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
    RECT& m_rcClient;
    RECT& m_rcDesktop;

private:
    // A reference member cannot be left unbound, so a member added above needs its entry here, in
    // the same order.
    explicit ShowWndProbe(CShowWnd& w)
        : m_pImage(w.m_pImage), m_bPictureShown(w.m_bPictureShown), m_backBrush(w.m_backBrush),
          m_backBuffer(w.m_backBuffer), m_drawWidth(w.m_drawWidth), m_drawHeight(w.m_drawHeight),
          m_prevWidth(w.m_prevWidth), m_prevHeight(w.m_prevHeight), m_imageWidth(w.m_imageWidth),
          m_imageHeight(w.m_imageHeight), m_x(w.m_x), m_y(w.m_y), m_prevX(w.m_prevX), m_prevY(w.m_prevY),
          m_effect(w.m_effect), m_ticker(w.m_ticker), m_transitions(w.m_transitions), m_changeTimer(w.m_changeTimer),
          m_changeInterval(w.m_changeInterval), m_loadState(w.m_loadState), m_bPreview(w.m_bPreview),
          m_pApp(w.m_pApp), m_dx(w.m_dx), m_dy(w.m_dy), m_rcClient(w.m_rcClient), m_rcDesktop(w.m_rcDesktop) {}
};

inline ShowWndProbe Probe(const CShowWnd* window) { return ShowWndProbe(window); }
inline ShowWndProbe Probe(const CShowWnd& window) { return ShowWndProbe(&window); }

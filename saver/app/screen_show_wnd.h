#pragma once
#include "saver/slideshow/show_wnd.h"

// The full-screen slideshow: topmost, pointer hidden, closes on input.
class CScreenShowWnd : public CShowWnd {
public:
    CScreenShowWnd();
    ~CScreenShowWnd() override;

    // Creates the window; m_hWnd stays NULL when that fails.
    void CreateFullScreen();
};

#pragma once
#include <windows.h>

#include "framework/ctime.h"
#include "framework/gdi.h"
#include "saver/settings/saver_settings.h"

// The ticker band at the bottom of the slideshow window: its font, where it stands and the
// line it shows, drawn still or scrolling, one step at a time. The window owns one and
// lends it its handle and background brush for each operation.
class TickerBand {
public:
    // The font the line is drawn in, made from the settings' LOGFONT (meant for 96 DPI) for
    // a screen of `dpi`, whose scroll step it also sets; FALSE when no font could be made
    // (the device context's font is used then).
    BOOL SetFont(const LOGFONTA& font, int dpi);
    void ReleaseFont();
    HFONT Font() const { return m_tickerFont; }

    // Measures the font on `window` and places the band at the bottom of `desktop`, its
    // background `back`. Returns 1.
    int Init(HWND window, COLORREF back, const RECT& desktop);
    // Composes the line for now (`settings` NULL gives an empty line); a line of another
    // width clears the band first. Returns 1.
    int Compose(HWND window, const SaverSettings* settings, const CTime& start, HBRUSH background);
    // Draws one step of the line: the next scroll position, or the still line when it changed
    // or `forced`.
    void Step(HWND window, const SaverSettings* settings, const CTime& start, HBRUSH background, BOOL forced);
    void ClearBand(HWND window, HBRUSH background) const;

    CString m_tickerText;
    CString m_prevTickerText;
    int m_tickerTextHeight = 0;
    int m_tickerCharWidth = 0;
    int m_tickerTextWidth = 0;
    int m_prevTickerTextWidth = 0;
    COLORREF m_crFont = 0;
    COLORREF m_crTickerBack = 0;
    int m_tickerX = 0;
    RECT m_rcTickerBand = {};
    BOOL m_bTickerStill = FALSE;
    // Pixels the scrolling line moves a step: one at 96 DPI.
    int m_scrollStep = 1;

private:
    CFont m_tickerFont;
};

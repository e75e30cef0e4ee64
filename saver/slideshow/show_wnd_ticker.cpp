// The slideshow window's ticker band: its placement, the composed line and one step of
// drawing it, still or scrolling.
#include "saver/slideshow/show_wnd.h"

#include "saver/slideshow/slideshow_host.h"
#include "saver/ticker/ticker_line.h"
#include "saver/ticker/ticker_scroll.h"

int CShowWnd::TickerInit() {
    {
        CClientDC dc(m_hWnd);
        if (dc.GetSafeHdc()) {
            // The metrics are those of the selected font, so it must be in the DC before they are
            // read. If reading fails, the earlier height and width stay in use.
            ScopedSelectObject font(dc, m_tickerFont.GetSafeHandle());
            TEXTMETRICA metrics = {};
            if (::GetTextMetricsA(dc, &metrics)) {
                m_tickerTextHeight = metrics.tmHeight;
                m_tickerCharWidth = metrics.tmAveCharWidth;
            }
        }
    }
    if (m_pApp)
        m_crTickerBack = m_pApp->Settings().BackColor;
    m_rcTickerBand = TickerBandRect(m_rcDesktop, m_tickerTextHeight);
    // The line starts at the band's full width, its right edge; OnCreate then moves it to a third
    // of that.
    m_tickerX = m_rcTickerBand.right - m_rcTickerBand.left;
    return 1;
}

int CShowWnd::ComposeTickerText() {
    // The old line is kept for two comparisons: its width below, and its text in TickerStep for a
    // still ticker.
    m_prevTickerText = m_tickerText;
    m_prevTickerTextWidth = m_tickerTextWidth;
    if (m_pApp)
        m_tickerText = ComposeTickerLine(m_pApp->Settings(), CTime::GetCurrentTime(), m_startTime, m_bTickerStill);
    else
        m_tickerText.Empty();
    // The estimate rests on the character count, so two different lines of equal length do not
    // clear the band.
    m_tickerTextWidth = EstimateTickerTextWidth(m_tickerText.GetLength(), m_tickerCharWidth);
    // A line of another length leaves pieces of the old one; the step draws the new line
    // on a clean band.
    if (m_tickerTextWidth != m_prevTickerTextWidth)
        TickerClearBand();
    return 1;
}

void CShowWnd::TickerStep(BOOL forced) {
    CClientDC dc(m_hWnd);
    if (!dc.GetSafeHdc())
        return;
    ScopedSelectObject font(dc, m_tickerFont.GetSafeHandle());
    // Text is drawn opaque by default, so this colour covers the old characters beneath the new
    // ones.
    dc.SetBkColor(m_crTickerBack);
    dc.SetTextColor(m_pApp ? m_pApp->Settings().FontColor : m_crFont);

    // Composing comes before scrolling and drawing: it sets the width they use and may clear the
    // band.
    ComposeTickerText();

    const int top = m_rcTickerBand.top;
    const int bandWidth = m_rcTickerBand.right;
    if (!m_bTickerStill) {
        m_tickerX = ScrollTickerX(m_tickerX, m_tickerTextWidth, bandWidth, m_tickerCharWidth);
        const TickerCopies copies = PlaceTickerCopies(m_tickerX, m_tickerTextWidth, bandWidth, m_tickerCharWidth);
        dc.TextOut(copies.first, top, m_tickerText, m_tickerText.GetLength());
        if (copies.hasSecond)
            dc.TextOut(copies.second, top, m_tickerText, m_tickerText.GetLength());
    } else if (StillTickerNeedsDrawing(m_tickerText, m_prevTickerText, forced)) {
        // Centre alignment makes the x coordinate the middle of the line, hence half the band
        // width.
        dc.SetTextAlign(TA_CENTER);
        dc.TextOut(bandWidth / 2, top, m_tickerText, m_tickerText.GetLength());
    }
}

void CShowWnd::TickerClearBand() {
    CClientDC dc(m_hWnd);
    // Without a brush, as before OnCreate makes it or after Teardown deletes it, the band is left
    // alone.
    if (dc.GetSafeHdc() && m_backBrush.GetSafeHandle())
        dc.FillRect(&m_rcTickerBand, m_backBrush);
}

#include "saver/ticker/ticker_band.h"

#include "framework/code_page_text.h"
#include "saver/ticker/ticker_line.h"
#include "saver/ticker/ticker_scroll.h"

BOOL TickerBand::SetFont(const LOGFONTA& font) {
    ReleaseFont();
    return m_tickerFont.CreateFontIndirect(&font);
}

void TickerBand::ReleaseFont() { m_tickerFont.DeleteObject(); }

int TickerBand::Init(HWND window, COLORREF back, const RECT& desktop) {
    {
        CClientDC dc(window);
        if (dc.GetSafeHdc()) {
            ScopedSelectObject font(dc, m_tickerFont.GetSafeHandle());
            TEXTMETRICA metrics = {};
            // If the measuring fails, height and width keep their earlier values, at first 0,
            // which gives a band without height.
            if (::GetTextMetricsA(dc, &metrics)) {
                m_tickerTextHeight = metrics.tmHeight;
                m_tickerCharWidth = metrics.tmAveCharWidth;
            }
        }
    }
    m_crTickerBack = back;
    m_rcTickerBand = TickerBandRect(desktop, m_tickerTextHeight);
    // Starting at the band's width lets the line enter from the right edge.
    m_tickerX = m_rcTickerBand.right - m_rcTickerBand.left;
    return 1;
}

int TickerBand::Compose(HWND window, const SaverSettings* settings, const CTime& start, HBRUSH background) {
    m_prevTickerText = m_tickerText;
    m_prevTickerTextWidth = m_tickerTextWidth;
    if (settings)
        m_tickerText = ComposeTickerLine(*settings, CTime::GetCurrentTime(), start, m_bTickerStill);
    else
        m_tickerText.Empty();
    m_tickerTextWidth = EstimateTickerTextWidth(static_cast<int>(CharacterCount(m_tickerText.str())), m_tickerCharWidth);
    // A line of another length leaves pieces of the old one; the step draws the new line
    // on a clean band.
    if (m_tickerTextWidth != m_prevTickerTextWidth)
        ClearBand(window, background);
    return 1;
}

void TickerBand::Step(HWND window, const SaverSettings* settings, const CTime& start, HBRUSH background,
                      BOOL forced) {
    CClientDC dc(window);
    if (!dc.GetSafeHdc())
        return;
    ScopedSelectObject font(dc, m_tickerFont.GetSafeHandle());
    dc.SetBkColor(m_crTickerBack);
    dc.SetTextColor(settings ? settings->FontColor : m_crFont);

    Compose(window, settings, start, background);

    const int top = m_rcTickerBand.top;
    // Positions count from x = 0, so the right edge serves as the width.
    const int bandWidth = m_rcTickerBand.right;
    if (!m_bTickerStill) {
        m_tickerX = ScrollTickerX(m_tickerX, m_tickerTextWidth, bandWidth, m_tickerCharWidth);
        const TickerCopies copies = PlaceTickerCopies(m_tickerX, m_tickerTextWidth, bandWidth, m_tickerCharWidth);
        dc.TextOut(copies.first, top, m_tickerText, m_tickerText.GetLength());
        if (copies.hasSecond)
            dc.TextOut(copies.second, top, m_tickerText, m_tickerText.GetLength());
    } else if (StillTickerNeedsDrawing(m_tickerText, m_prevTickerText, forced)) {
        // With TA_CENTER the x given to TextOut is the middle of the line.
        dc.SetTextAlign(TA_CENTER);
        dc.TextOut(bandWidth / 2, top, m_tickerText, m_tickerText.GetLength());
    }
}

void TickerBand::ClearBand(HWND window, HBRUSH background) const {
    CClientDC dc(window);
    if (dc.GetSafeHdc() && background)
        dc.FillRect(&m_rcTickerBand, background);
}

#include "saver/ticker/ticker_scroll.h"

namespace {

int GapAfterLongLine(int textWidth, int charWidth) {
    return textWidth + TICKER_COPY_GAP_CHARS * charWidth;
}

}  // namespace

int ScrollTickerX(int x, int textWidth, int bandWidth, int charWidth, int step) {
    x -= step;
    if (x < -textWidth) {
        if (textWidth > bandWidth)
            x += GapAfterLongLine(textWidth, charWidth);
        else
            x += bandWidth;
    }
    return x;
}

TickerCopies PlaceTickerCopies(int x, int textWidth, int bandWidth, int charWidth) {
    TickerCopies copies = {x, FALSE, 0};
    if (x >= 0)
        return copies;
    if (textWidth > bandWidth) {
        // A second copy is needed only once the first one's end is inside the band.
        if (x + textWidth < bandWidth) {
            copies.hasSecond = TRUE;
            copies.second = x + GapAfterLongLine(textWidth, charWidth);
        }
    } else {
        copies.hasSecond = TRUE;
        copies.second = bandWidth + x;
    }
    return copies;
}

BOOL StillTickerNeedsDrawing(const CString& text, const CString& previous, BOOL forced) {
    return forced || text != previous;
}

RECT TickerBandRect(const RECT& desktop, int textHeight) {
    return RECT{desktop.left, desktop.bottom - textHeight, desktop.right, desktop.bottom};
}

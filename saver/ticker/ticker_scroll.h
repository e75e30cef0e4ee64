#pragma once
#include <windows.h>

#include "framework/cstring.h"

// Scrolling of the ticker line in a band `bandWidth` pixels wide starting at the left edge,
// for a line of estimated width `textWidth` and an average character width `charWidth`.
// A line no longer than the band repeats every band width; a longer line is followed by its
// next copy after a gap of 15 average characters.
constexpr int TICKER_COPY_GAP_CHARS = 15;

// The left end of the first copy after one step of `step` pixels to the left (one pixel at
// 96 DPI), wrapped forward once the first copy has left the band completely.
int ScrollTickerX(int x, int textWidth, int bandWidth, int charWidth, int step);

// Where the copies of the line are drawn for a first copy at `x`.
struct TickerCopies {
    int first;
    BOOL hasSecond;
    int second;
};
TickerCopies PlaceTickerCopies(int x, int textWidth, int bandWidth, int charWidth);

// Still text is drawn only when the line changed or the step is forced.
BOOL StillTickerNeedsDrawing(const CString& text, const CString& previous, BOOL forced);

// The band: one text line high at the bottom of the desktop rectangle, as wide as it.
RECT TickerBandRect(const RECT& desktop, int textHeight);

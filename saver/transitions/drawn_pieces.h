#pragma once
#include <windows.h>

// What an effect's drawing hands to the screen at a time. Under Wine a window's drawing
// reaches the X server as one rectangle around everything drawn since the last hand-over:
// eight lines spread over a picture of 3072 × 1728 go as the whole picture, 21 MB instead
// of 100 KB. These pieces of logic keep each hand-over close to what was drawn.

// The rectangles drawn since the last hand-over: their bounding rectangle and the pixels
// they cover.
class PendingDrawing {
public:
    // Takes `piece` in; TRUE when what was pending should be handed over first, because the
    // rectangle around it and `piece` would be more than twice the pixels both cover (and
    // more than a small square's worth), and the pending drawing then starts at `piece`.
    BOOL HandOverBefore(const RECT& piece);
    // Everything pending was handed over.
    void Clear();

private:
    RECT m_bounds = {};
    long long m_pixels = 0;
};

// The parts of `outer` outside `inner`, which `outer` contains: up to four rectangles (the
// rows above and below `inner`, then the columns left and right of it), `count` of them.
struct FrameParts {
    int count;
    RECT parts[4];
};
FrameParts FrameAround(const RECT& outer, const RECT& inner);

// `outer` contains `inner`, which is not empty.
BOOL ContainsRect(const RECT& outer, const RECT& inner);

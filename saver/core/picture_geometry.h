#pragma once
#include <windows.h>

// Where and how large a picture is drawn and how it moves: plain functions of their inputs,
// in integer pixels, with ratios in floating point truncated toward zero.

struct PictureSize {
    int width;
    int height;
};

struct PicturePoint {
    int x;
    int y;
};

// The largest drawn size: the configured maximum, capped by the desktop's right and bottom
// edges. A maximum of 0 or less sets no limit of its own, so the desktop edge applies.
PictureSize MaximumSize(int maxWidth, int maxHeight, const RECT& desktop);

// The maximum for a monitor beside the primary: the share of the primary's `primaryExtent`
// that `maximum` takes, applied to the monitor's `monitorExtent`. On the primary itself
// (equal extents), and for a maximum of 0 or less, it is `maximum` unchanged.
int ShareOfPrimary(int maximum, int monitorExtent, int primaryExtent);

// The size at which an image of `image` pixels is drawn within `maximum`: shrunk when it is
// too large, enlarged when `stretch` is set, and always with its aspect ratio.
PictureSize DrawnSize(PictureSize image, PictureSize maximum, BOOL stretch);

// The preview shows a miniature of the full-screen picture, scaled by the ratio of the
// client height to the desktop height.
PictureSize PreviewSize(PictureSize drawn, int clientHeight, int desktopHeight);

// Top-left corner that centres a picture of `drawn` size in `client`.
PicturePoint CentredPosition(const RECT& client, PictureSize drawn);

// One Float step: the new corner and direction, kept inside `client` and bounced off its
// edges. `dx` and `dy` are +1 or -1.
struct FloatState {
    PicturePoint position;
    int dx;
    int dy;
};
FloatState FloatStep(FloatState state, int step, PictureSize drawn, const RECT& client);

// The corner for two random draws r1, r2 (0 to 32767) from which the picture lies inside
// `client` whenever it fits there.
PicturePoint RandomCorner(int r1, int r2, PictureSize drawn, const RECT& client);

// The two rectangles that a picture of `drawn` size uncovers when it moves from `previous`
// to `current`, to be filled with the background after the picture has been copied.
struct UncoveredStrips {
    RECT first;
    RECT second;
};
UncoveredStrips StripsUncovered(PicturePoint previous, PicturePoint current, PictureSize drawn);

/*
 * Works out how large a picture is drawn, where it goes and what its movement uncovers. The limit
 * from MaximumSize has the form DrawnSize takes, and a drawn size is what the placing and moving
 * functions expect. Nothing is remembered between calls: FloatStep returns the next state, which
 * the caller passes back in for the following step.
 */
#include "saver/core/picture_geometry.h"

#include <climits>
#include <cstdint>

#include "saver/core/random.h"

namespace {
int Truncate(double value) { return static_cast<int>(value); }
}

PictureSize MaximumSize(int maxWidth, int maxHeight, const RECT& desktop) {
    PictureSize maximum = {maxWidth, maxHeight};
    if (maximum.width <= 0 || maximum.width > desktop.right) maximum.width = desktop.right;
    if (maximum.height <= 0 || maximum.height > desktop.bottom) maximum.height = desktop.bottom;
    // A ticker band taller than the screen leaves no room; keep one pixel rather than a
    // negative size.
    if (maximum.width < 1) maximum.width = 1;
    if (maximum.height < 1) maximum.height = 1;
    return maximum;
}

int ShareOfPrimary(int maximum, int monitorExtent, int primaryExtent) {
    if (maximum <= 0 || primaryExtent <= 0 || monitorExtent == primaryExtent) return maximum;
    // Multiplied in 64 bits before dividing: a maximum of 800 on a 1920 pixel primary becomes 1066
    // on a 2560 pixel monitor.
    const long long share = static_cast<long long>(maximum) * monitorExtent / primaryExtent;
    return share > INT_MAX ? INT_MAX : static_cast<int>(share);
}

PictureSize DrawnSize(PictureSize image, PictureSize maximum, BOOL stretch) {
    const double w = image.width;
    const double h = image.height;
    const double maxW = maximum.width;
    const double maxH = maximum.height;
    if (image.width > maximum.width || image.height > maximum.height) {
        // The side with the smaller ratio sets the scale. For 4000 x 3000 within 1920 x 1080 the
        // ratios are 0.48 and 0.36, so the height is the limit and the result is 1440 x 1080.
        if (maxH / h > maxW / w) return {maximum.width, Truncate(h * maxW / w)};
        return {Truncate(w * maxH / h), maximum.height};
    }
    if (!stretch) return image;
    if (maxW / w > maxH / h) return {Truncate(w * maxH / h), maximum.height};
    return {maximum.width, Truncate(h * maxW / w)};
}

PictureSize PreviewSize(PictureSize drawn, int clientHeight, int desktopHeight) {
    if (desktopHeight <= 0) return drawn;
    // Multiply before dividing: a precomputed ratio loses the last pixel for some sizes
    // (618 x 112 / 721 is exactly 96, 618 x (112 / 721) just under it).
    const double client = clientHeight;
    return {Truncate(drawn.width * client / desktopHeight), Truncate(drawn.height * client / desktopHeight)};
}

PicturePoint CentredPosition(const RECT& client, PictureSize drawn) {
    // Each half is truncated by itself: a width of 51 in a client of 100 gives 50 - 25 = 25, where
    // halving the difference would give 24.
    return {(client.right - client.left) / 2 - drawn.width / 2, (client.bottom - client.top) / 2 - drawn.height / 2};
}

FloatState FloatStep(FloatState state, int step, PictureSize drawn, const RECT& client) {
    const int maxX = client.right - drawn.width;
    const int maxY = client.bottom - drawn.height;
    int x = state.position.x + step * state.dx;
    int y = state.position.y + step * state.dy;
    // With a client 800 wide and a picture of 300, maxX is 500: a step of 5 from 498 is cut back
    // from 503 to 500 and turns dx to -1, so the next step lands on 495.
    if (x > maxX) x = maxX;
    else if (x < client.left) x = client.left;
    if (y > maxY) y = maxY;
    else if (y < client.top) y = client.top;
    // A picture exactly as wide (or high) as the client area turns twice and stays put.
    if (y >= maxY) state.dy = -state.dy;
    if (x >= maxX) state.dx = -state.dx;
    if (y <= client.top) state.dy = -state.dy;
    if (x <= client.left) state.dx = -state.dx;
    state.position = {x, y};
    return state;
}

PicturePoint RandomCorner(int r1, int r2, PictureSize drawn, const RECT& client) {
    // 64 bits wide so that the product with a draw cannot overflow. A draw of RANDOM_MAX gives the
    // whole range, which puts the picture against the right or bottom edge.
    const int64_t rangeX = client.right - drawn.width - client.left;
    const int64_t rangeY = client.bottom - drawn.height - client.top;
    return {static_cast<int>(r1 * rangeX / RANDOM_MAX) + client.left,
            static_cast<int>(r2 * rangeY / RANDOM_MAX) + client.top};
}

// The first strip is the vertical one over the full old height; the second covers only the columns
// left over, so the two do not overlap. Moving 100 x 80 from (10,20) to (15,25) gives
// {10,20,15,101} and {15,20,110,25}.
UncoveredStrips StripsUncovered(PicturePoint previous, PicturePoint current, PictureSize drawn) {
    const int X = current.x, Y = current.y, PX = previous.x, PY = previous.y;
    const int W = drawn.width, H = drawn.height;
    if (X >= PX && Y <= PY) return {{PX, PY, X, PY + H + 1}, {X, Y + H, PX + W, PY + H + 1}};
    if (X >= PX && Y >= PY) return {{PX, PY, X, PY + H + 1}, {X, PY, PX + W, Y}};
    if (X <= PX && Y <= PY) return {{X + W, PY, PX + W, PY + H + 1}, {PX, Y + H, X + W, PY + H + 1}};
    return {{X + W, PY, PX + W, PY + H + 1}, {PX, PY, X + W, Y}};
}

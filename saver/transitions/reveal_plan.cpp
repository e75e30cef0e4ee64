#include "saver/transitions/reveal_plan.h"

#include <algorithm>

#include "saver/transitions/effect_names.h"
#include "saver/transitions/effect_steps.h"
#include "saver/transitions/transition_canvas.h"

namespace {

void RevealWipeDown(int width, int height, TransitionCanvas& canvas) {
    LineCounter lines(WIPE_LINES_PER_PAUSE);
    for (int i = 0; i < height; ++i) {
        canvas.Copy(0, i, width, 1);
        if (lines.LineDrawn())
            canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

void RevealWipeAcross(int width, int height, TransitionCanvas& canvas) {
    LineCounter lines(WIPE_LINES_PER_PAUSE);
    for (int i = 0; i < width; ++i) {
        canvas.Copy(i, 0, 1, height);
        if (lines.LineDrawn())
            canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// Eight bands draw one line each per step; the steps run to the band size inclusive.
void RevealHorizontals(int width, int height, TransitionCanvas& canvas) {
    const int band = height / 8 + 1;
    for (int i = 0; i <= band; ++i) {
        for (int j = 0; j < 8; ++j)
            canvas.Copy(0, i + j * band, width, 1);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

void RevealVerticals(int width, int height, TransitionCanvas& canvas) {
    const int band = width / 8 + 1;
    for (int i = 0; i <= band; ++i) {
        for (int j = 0; j < 8; ++j)
            canvas.Copy(i + j * band, 0, 1, height);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// The picture grows from a bar at the centre by one pixel on every side per step. Each copy
// is symmetric about the picture's centre, so on an odd side the last line comes in too
// (twice the half-size would stop one line short of it).
void RevealCaveIn(int width, int height, TransitionCanvas& canvas) {
    const CentreBar bar = CentreBarOf(width, height);
    for (int i = 0; i <= bar.half; ++i) {
        const int left = width / 2 - bar.dx - i;
        const int top = height / 2 - bar.dy - i;
        canvas.Copy(left, top, width - 2 * left, height - 2 * top);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// The picture closes in from the four edges; at i = 0 the bottom row and right column
// copies lie just outside the picture.
void RevealCaveOut(int width, int height, TransitionCanvas& canvas) {
    const int half = std::min(width, height) / 2;
    for (int i = 0; i <= half; ++i) {
        canvas.Copy(0, i, width, 1);
        canvas.Copy(0, height - i, width, 1);
        canvas.Copy(i, 0, 1, height);
        canvas.Copy(width - i, 0, 1, height);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// Even slots row by row, then odd slots; the pause counter runs on across both passes.
void RevealVerticalStripes(int width, int height, TransitionCanvas& canvas) {
    const StripeSlots slots = VerticalStripeSlots(width);
    LineCounter rows(STRIPE_ROWS_PER_PAUSE);
    for (int firstSlot = 0; firstSlot < 2; ++firstSlot) {
        for (int i = 0; i < height; ++i) {
            for (int j = firstSlot; j < slots.count; j += 2)
                canvas.Copy(j * slots.width, i, slots.width, 1);
            if (rows.LineDrawn())
                canvas.Pause();
            if (canvas.Aborted())
                break;
        }
    }
}

}  // namespace

void PlanReveal(int code, int width, int height, TransitionCanvas& canvas) {
    switch (DrawnEffect(code, width)) {
    case EFFECT_WIPE_DOWN:
        RevealWipeDown(width, height, canvas);
        break;
    case EFFECT_WIPE_ACROSS:
        RevealWipeAcross(width, height, canvas);
        break;
    case EFFECT_HORIZONTALS:
        RevealHorizontals(width, height, canvas);
        break;
    case EFFECT_VERTICALS:
        RevealVerticals(width, height, canvas);
        break;
    case EFFECT_CAVE_IN:
        RevealCaveIn(width, height, canvas);
        break;
    case EFFECT_CAVE_OUT:
        RevealCaveOut(width, height, canvas);
        break;
    case EFFECT_VERTICAL_STRIPES:
        RevealVerticalStripes(width, height, canvas);
        break;
    default:
        canvas.Copy(0, 0, width, height);
        break;
    }
}

BOOL ClipCopyToPicture(int x, int y, int width, int height, int pictureWidth, int pictureHeight, RECT* drawn) {
    // 64-bit sums: a copy may start far outside the picture.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + width, pictureWidth);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + height, pictureHeight);
    if (left >= right || top >= bottom)
        return FALSE;
    *drawn = RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right), static_cast<LONG>(bottom)};
    return TRUE;
}

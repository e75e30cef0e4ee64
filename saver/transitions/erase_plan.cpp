/*
 * Picks the area to clear and fills it with the background step by step in one of seven patterns,
 * or in a single fill. The chosen code first goes through DrawnEffect, then one routine draws its
 * lines on the canvas, pausing and checking for an abort as it goes. An aborted routine just
 * stops, and the final fill in PlanErase covers what it left.
 */
#include "saver/transitions/erase_plan.h"

#include <algorithm>

#include "saver/transitions/effect_names.h"
#include "saver/transitions/effect_steps.h"
#include "saver/transitions/transition_canvas.h"

namespace {

void FillRow(const EraseArea& a, int row, TransitionCanvas& canvas) {
    // Right and bottom are exclusive, as in FillRect, so row + 1 gives a line one pixel high.
    canvas.Fill(a.x, row, a.x + a.width, row + 1);
}

void FillColumn(const EraseArea& a, int column, TransitionCanvas& canvas) {
    canvas.Fill(column, a.y, column + 1, a.y + a.height);
}

void EraseWipeDown(const EraseArea& a, TransitionCanvas& canvas) {
    LineCounter lines(WIPE_LINES_PER_PAUSE);
    for (int i = 0; i < a.height; ++i) {
        FillRow(a, a.y + i, canvas);
        // The pause comes before the abort check, so an abort raised during it stops the loop
        // before the next row.
        if (lines.LineDrawn())
            canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

void EraseWipeAcross(const EraseArea& a, TransitionCanvas& canvas) {
    LineCounter lines(WIPE_LINES_PER_PAUSE);
    for (int i = 0; i < a.width; ++i) {
        FillColumn(a, a.x + i, canvas);
        if (lines.LineDrawn())
            canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// The last band may reach up to eight rows below the area; those rows are filled too.
void EraseHorizontals(const EraseArea& a, TransitionCanvas& canvas) {
    // Rounding up makes the bands cover the height: 600 gives 76, and eight bands span 608 rows.
    const int band = a.height / 8 + 1;
    for (int i = 0; i <= band; ++i) {
        for (int j = 0; j < 8; ++j)
            FillRow(a, a.y + i + j * band, canvas);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

void EraseVerticals(const EraseArea& a, TransitionCanvas& canvas) {
    const int band = a.width / 8 + 1;
    for (int i = 0; i <= band; ++i) {
        for (int j = 0; j < 8; ++j)
            FillColumn(a, a.x + i + j * band, canvas);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// The background closes in from the four edges, one line on each side per step.
void EraseCaveIn(const EraseArea& a, TransitionCanvas& canvas) {
    // The extra step reaches the middle line of an odd side: 5 gives 3 steps, and i = 2 fills the
    // centre.
    const int steps = std::min(a.width, a.height) / 2 + 1;
    for (int i = 0; i < steps; ++i) {
        FillColumn(a, a.x + i, canvas);
        FillColumn(a, a.x + a.width - 1 - i, canvas);
        FillRow(a, a.y + i, canvas);
        FillRow(a, a.y + a.height - 1 - i, canvas);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// The background grows from a bar at the centre by one pixel on every side per step.
void EraseCaveOut(const EraseArea& a, TransitionCanvas& canvas) {
    const CentreBar bar = CentreBarOf(a.width, a.height);
    const int centreX = a.x + a.width / 2;
    const int centreY = a.y + a.height / 2;
    for (int i = 0; i <= bar.half; ++i) {
        // For an 800 by 600 area at (0, 0) the fill runs from (300, 299) to (501, 302) at i = 0
        // and from (0, -1) to (801, 602) at i = 300, which covers the area.
        canvas.Fill(centreX - bar.dx - i, centreY - bar.dy - i, centreX + bar.dx + i + 1, centreY + bar.dy + i + 1);
        canvas.Pause();
        if (canvas.Aborted())
            break;
    }
}

// The slots reach past the right edge of the area by up to half its width and are filled
// there too.
void EraseVerticalStripes(const EraseArea& a, TransitionCanvas& canvas) {
    const StripeSlots slots = VerticalStripeSlots(a.width);
    LineCounter rows(STRIPE_ROWS_PER_PAUSE);
    // Even slots are filled in the first pass, odd ones in the second; a width of 800 gives 400
    // slots of 3 pixels.
    for (int firstSlot = 0; firstSlot < 2; ++firstSlot) {
        for (int i = 0; i < a.height; ++i) {
            const int row = a.y + i;
            for (int j = firstSlot; j < slots.count; j += 2)
                canvas.Fill(a.x + j * slots.width, row, a.x + (j + 1) * slots.width, row + 1);
            if (rows.LineDrawn())
                canvas.Pause();
            // This leaves only the current pass; after the first, the second still draws a row
            // before it checks the flag.
            if (canvas.Aborted())
                break;
        }
    }
}

void FillWholeArea(const EraseArea& a, TransitionCanvas& canvas) {
    canvas.Fill(a.x, a.y, a.x + a.width, a.y + a.height);
}

}  // namespace

EraseArea ChooseEraseArea(int band, const EraseArea& previousPicture, const RECT& client) {
    if (band == ERASE_OLD_PICTURE)
        return previousPicture;
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // A band of 16 in a client area 600 high leaves 584 rows.
    if (band > ERASE_WHOLE_AREA)
        return EraseArea{0, 0, width, height - band};
    return EraseArea{0, 0, width, height};
}

void PlanErase(int code, const EraseArea& area, TransitionCanvas& canvas) {
    switch (DrawnEffect(code, area.width)) {
    case EFFECT_WIPE_DOWN:
        EraseWipeDown(area, canvas);
        break;
    case EFFECT_WIPE_ACROSS:
        EraseWipeAcross(area, canvas);
        break;
    case EFFECT_HORIZONTALS:
        EraseHorizontals(area, canvas);
        break;
    case EFFECT_VERTICALS:
        EraseVerticals(area, canvas);
        break;
    case EFFECT_CAVE_IN:
        EraseCaveIn(area, canvas);
        break;
    case EFFECT_CAVE_OUT:
        EraseCaveOut(area, canvas);
        break;
    case EFFECT_VERTICAL_STRIPES:
        EraseVerticalStripes(area, canvas);
        break;
    default:
        FillWholeArea(area, canvas);
        break;
    }
    // The flag is read once more after the effect; if it was raised only after the last step, this
    // just repeats the fill.
    if (canvas.Aborted())
        FillWholeArea(area, canvas);
}

#pragma once
#include <windows.h>

#include "saver/settings/setting_values.h"

// Timer intervals of the slideshow, from settings that may hold any number.

// An unknown movement keeps the picture centred.
MovementMode MovementOf(int movement);

// Milliseconds between movement steps: (100 - speed) × 30 for Float and Random Positions,
// with the speed held to 0..100, and one second when centred.
UINT MoveInterval(int movement, int floatSpeed, int randomSpeed);

// A floating picture's pace on a screen of `dpi`: a step of `stepIn96ths` 96ths of a pixel
// every `interval` milliseconds, as fast on the glass as one pixel every `interval` is at
// 96 DPI. Where the DPI is twice 96 or more (rounded to a whole multiple k), the picture
// takes steps k times as long, k times as rarely (never more often than the system's
// shortest timer, 10 ms, allows): the same speed with 1/k of the copies of a picture of k²
// times the pixels.
struct FloatPace {
    int stepIn96ths;
    UINT interval;
};
FloatPace FloatPaceAtDpi(UINT interval, int dpi);

// The whole pixels of the next step of `stepIn96ths`, with what is left of a pixel carried
// in `carried` (0 to 95) to the steps after: at 120 DPI steps of 1, 1, 1 and 2 pixels.
int WholePixelsOfStep(int stepIn96ths, int* carried);

// Milliseconds between timed picture changes; 0 when pictures do not change by time.
// ChangeTime is held to at least one second and to what a timer can count.
int ChangeInterval(int change, int changeTime);

// Milliseconds to the first timed change of the window at `position` (0 = the primary) of
// `count` windows: the windows of several monitors change one after another, spread over
// one interval, never all at once. The primary's first change comes after `interval`.
int FirstChangeDelay(int interval, int position, int count);

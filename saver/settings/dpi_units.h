#pragma once
#include <windows.h>

// Lengths on the screen that the settings hold (the ticker font's size) and the program's
// own steps (the ticker's and the float's pixel a step) are meant for a screen of 96 DPI;
// on a screen of more or fewer dots to the inch they are scaled by dpi / 96, so that they
// keep their physical size.
constexpr int STORED_DPI = 96;

// `stored` at `dpi`, rounded to the nearest pixel with halves away from zero. A length that
// is not 0 never becomes 0, so a step always moves. A `dpi` of 0 or less counts as 96.
int ScaleToDpi(int stored, int dpi);

// The stored length for `onScreen` pixels at `dpi`, rounded as ScaleToDpi rounds. For a dpi
// of 96 or more, StoredFromDpi(ScaleToDpi(v, dpi), dpi) is v again.
int StoredFromDpi(int onScreen, int dpi);

// The font to create at `dpi` from the stored one (its height and width scaled), and the
// other way round.
LOGFONTA FontAtDpi(const LOGFONTA& stored, int dpi);
LOGFONTA StoredFontFromDpi(const LOGFONTA& onScreen, int dpi);

#include "saver/settings/dpi_units.h"

namespace {

int UsableDpi(int dpi) { return dpi > 0 ? dpi : STORED_DPI; }

// value × numerator / denominator to the nearest integer, halves away from zero, and never
// 0 for a value that is not 0.
int ScaleRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long magnitude = (product < 0 ? -product : product) * 2 + denominator;
    long long scaled = magnitude / (2LL * denominator);
    if (scaled == 0 && value != 0) scaled = 1;
    if (scaled > 0x7FFFFFFF) scaled = 0x7FFFFFFF;
    return static_cast<int>(product < 0 ? -scaled : scaled);
}

}  // namespace

int ScaleToDpi(int stored, int dpi) { return ScaleRounded(stored, UsableDpi(dpi), STORED_DPI); }

int StoredFromDpi(int onScreen, int dpi) { return ScaleRounded(onScreen, STORED_DPI, UsableDpi(dpi)); }

LOGFONTA FontAtDpi(const LOGFONTA& stored, int dpi) {
    LOGFONTA font = stored;
    font.lfHeight = ScaleToDpi(stored.lfHeight, dpi);
    font.lfWidth = ScaleToDpi(stored.lfWidth, dpi);
    return font;
}

LOGFONTA StoredFontFromDpi(const LOGFONTA& onScreen, int dpi) {
    LOGFONTA font = onScreen;
    font.lfHeight = StoredFromDpi(onScreen.lfHeight, dpi);
    font.lfWidth = StoredFromDpi(onScreen.lfWidth, dpi);
    return font;
}

/*
 * Paints straight onto the control, so the colour has to be painted again whenever the control
 * redraws itself.
 */
#include "saver/config/color_swatch.h"

#include "framework/gdi.h"
#include "framework/win_handles.h"

void PaintColorSwatch(HWND swatch, COLORREF color) {
    if (!swatch) return;
    RECT window = {};
    ::GetWindowRect(swatch, &window);
    // A 40 by 20 control gives 1, 1, 39, 19.
    const RECT inside = {1, 1, window.right - window.left - 1, window.bottom - window.top - 1};
    UniqueGdiObject brush(::CreateSolidBrush(color));
    CClientDC dc(swatch);
    dc.FillRect(&inside, static_cast<HBRUSH>(brush.get()));
}

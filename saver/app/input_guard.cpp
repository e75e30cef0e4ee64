/*
 * Decides from plain values whether input should end the full-screen run, and measures tick
 * intervals; the only state is the MouseReference the caller passes in.
 */
#include "saver/app/input_guard.h"

#include <cstdlib>

DWORD ElapsedTicks(DWORD start, DWORD now) {
    if (now >= start) return now - start;
    // After a wrap, start 0xFFFFFFF0 and now 0x10 give 0xF + 0x10 + 1 = 32.
    return 0xFFFFFFFFu - start + now + 1;
}

BOOL MouseMoveAsksToClose(MouseReference& reference, POINT cursor) {
    if (!reference.known) {
        reference.point = cursor;
        reference.known = TRUE;
        return FALSE;
    }
    const long distance = std::labs(cursor.x - reference.point.x) + std::labs(cursor.y - reference.point.y);
    // The reference stays put on small moves, so slow drift adds up. One pixel right passes; one
    // right and one down makes 2 and closes.
    if (distance <= 1) return FALSE;
    reference.known = FALSE;
    return TRUE;
}

InputResponse ClassifyInput(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // For the button messages wParam holds button and key flags, so in practice only
        // the F9 key selects the next picture.
        return wParam == VK_F9 ? InputResponse::NextPicture : InputResponse::Close;
    case WM_ACTIVATEAPP:
        if (wParam) return InputResponse::PassOn;
        return wParam == VK_F9 ? InputResponse::NextPicture : InputResponse::Close;
    case WM_SYSKEYDOWN:
        return InputResponse::Close;
    default:
        return InputResponse::PassOn;
    }
}

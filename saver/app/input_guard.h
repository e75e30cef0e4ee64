#pragma once
#include <windows.h>

// Decisions of the full-screen input filter, free of window state so they can be tested.

// now − start in milliseconds, correct across the wrap of the tick counter.
DWORD ElapsedTicks(DWORD start, DWORD now);

// The reference point of the mouse-move test. The first move only records it; a later
// move of more than one pixel in total from it asks to close and forgets it.
struct MouseReference {
    BOOL known = FALSE;
    POINT point = {0, 0};
};
BOOL MouseMoveAsksToClose(MouseReference& reference, POINT cursor);

// What a key, button or activation message asks for.
enum class InputResponse {
    PassOn,       // default processing only
    NextPicture,  // post the F9 timer and swallow the message
    Close,        // post a close, then default processing
};
InputResponse ClassifyInput(UINT message, WPARAM wParam);

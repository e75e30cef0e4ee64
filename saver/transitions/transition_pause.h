#pragma once
#include <windows.h>

// TRUE for the messages that end a running effect: a quit, destroy or close request.
BOOL IsCloseRequest(UINT message);

// The pause between two steps of an effect. For `milliseconds` of the tick counter it takes
// the thread's messages and dispatches them, so timers and painting go on. A close request
// is not handled here: it is posted again (to its window, or to the thread when it had none)
// for the normal message loop, and the pause ends at once returning TRUE.
BOOL PumpTransitionPause(int milliseconds);

#pragma once
#include <windows.h>

// Input on a window that covers a monitor beside the primary does what it does on the
// primary's full-screen window: keys, buttons and pointer moves go to that window's input
// filter, a close request goes to it, and the pointer stays hidden. TRUE when the message
// was handled here, with its result in `result`.
BOOL FilterMonitorInput(HWND primary, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

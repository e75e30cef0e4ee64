#include "saver/app/monitor_input.h"

#include "saver/slideshow/process_flags.h"

BOOL FilterMonitorInput(HWND primary, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The primary's filter measures moves with the pointer's screen position, so the
        // message's own coordinates do not matter.
        *result = ::SendMessageA(primary, message, wParam, lParam);
        return TRUE;
    case WM_CLOSE:
        // Only the primary decides whether the run may end; it closes every window.
        ::PostMessageA(primary, WM_CLOSE, 0, 0);
        *result = 0;
        return TRUE;
    case WM_SETCURSOR:
        if (g_bCheckingPassword || g_bClosing) return FALSE;
        ::SetCursor(nullptr);
        *result = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

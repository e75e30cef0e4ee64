#include "saver/transitions/transition_pause.h"

BOOL IsCloseRequest(UINT message) {
    return message == WM_QUIT || message == WM_DESTROY || message == WM_CLOSE;
}

BOOL PumpTransitionPause(int milliseconds) {
    if (milliseconds <= 0)
        return FALSE;
    const DWORD start = ::GetTickCount();
    // Unsigned difference, so a wrap of the tick counter does no harm. The pause polls rather
    // than sleeps: it lasts about one step of the tick counter.
    while (::GetTickCount() - start < static_cast<DWORD>(milliseconds)) {
        MSG msg;
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            continue;
        if (IsCloseRequest(msg.message)) {
            if (msg.hwnd)
                ::PostMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            else
                ::PostThreadMessageA(::GetCurrentThreadId(), msg.message, msg.wParam, msg.lParam);
            return TRUE;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return FALSE;
}

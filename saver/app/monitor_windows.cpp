/*
 * Both window classes offer each message to the shared input filter first, together with the
 * primary's handle, and go on to their base class only when the filter leaves it. The blank window
 * also paints its own background in between.
 */
#include "saver/app/monitor_windows.h"

#include "saver/app/monitor_input.h"
#include "saver/resources/resource_ids.h"

LRESULT CMonitorShowWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (FilterMonitorInput(m_hPrimary, message, wParam, lParam, &result)) return result;
    return CShowWnd::WindowProc(message, wParam, lParam);
}

BOOL CBlankMonitorWnd::CreateBlank(const RECT& monitor) {
    // Registered on the first call; later windows share the class name.
    static const char* const className = AfxRegisterWndClass(
        CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_TRANSPARENT)));
    if (!className) return FALSE;
    // Without WS_VISIBLE the window stays hidden. Edges 1920 and 3200 give a width of 1280.
    return CreateEx(WS_EX_TOPMOST, className, "", WS_POPUP, monitor.left, monitor.top, monitor.right - monitor.left,
                    monitor.bottom - monitor.top, m_hPrimary, nullptr);
}

LRESULT CBlankMonitorWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (FilterMonitorInput(m_hPrimary, message, wParam, lParam, &result)) return result;
    if (message == WM_ERASEBKGND) {
        RECT client = {};
        GetClientRect(&client);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, m_background);
        // Nonzero tells Windows that the background is already erased.
        return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

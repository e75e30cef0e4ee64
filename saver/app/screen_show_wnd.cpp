/*
 * Runs the full-screen window from creation to closing, with its password check and the covers on
 * the other monitors. WindowProc sorts each message: monitor changes first, then closing and the
 * password, then user input, which it turns into posted messages. A close request on Windows 95
 * passes through VerifyPassword, which sends WM_CHECK_PASSWORD back to WindowProc to show the
 * dialog. The process flags g_bClosing and g_bCheckingPassword keep input from starting a second
 * close or dialog meanwhile.
 */
#include "saver/app/screen_show_wnd.h"

#include "framework/product_identity.h"
#include "saver/app/windows_version.h"
#include "saver/resources/resource_ids.h"
#include "saver/slideshow/process_flags.h"

namespace {
// A close request sooner than this after the last check is refused without another dialog.
constexpr DWORD kRecheckDelayMs = 200;
}

BEGIN_MESSAGE_MAP(CScreenShowWnd, CShowWnd)
END_MESSAGE_MAP()

CScreenShowWnd::CScreenShowWnd() = default;

CScreenShowWnd::~CScreenShowWnd() = default;

void CScreenShowWnd::CreateFullScreen() {
    // Set before Load, which does nothing while the flag is false.
    g_bWin95 = IsWindows95();
    if (g_bWin95) m_passwordCheck.Load();
    HCURSOR cursor = ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_TRANSPARENT));
    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, cursor, nullptr, nullptr);
    if (!windowClass ||
        !CreateEx(WS_EX_TOPMOST, windowClass, kFullScreenTitle, WS_POPUP | WS_VISIBLE, 0, 0,
                  ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr)) {
        // No window: give back what the password check took.
        m_passwordCheck.Unload();
    }
}

void CScreenShowWnd::CoverOtherMonitors(const SaverSettings& settings) {
    m_monitors.Cover(m_hWnd, settings.PicturesOnEveryMonitor, settings.BackColor);
    SetTimer(TIMER_MONITORS, MONITORS_INTERVAL_MS);
}

// The covers go first, while the window that owns them still exists.
BOOL CScreenShowWnd::DestroyWindow() {
    m_monitors.CloseAll();
    return CShowWnd::DestroyWindow();
}

LRESULT CScreenShowWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A monitor added, removed or moved during the run is covered or let go at once.
    if (message == WM_DISPLAYCHANGE) m_monitors.Follow();
    if (message == WM_TIMER && wParam == TIMER_MONITORS) {
        m_monitors.Follow();
        return 0;
    }
    // Also reached when the window is destroyed without the DestroyWindow method; after that
    // method CloseAll runs a second time.
    if (message == WM_DESTROY) m_monitors.CloseAll();
    if (g_bPreview || g_bClosing) return CShowWnd::WindowProc(message, wParam, lParam);

    if (message == WM_CLOSE) {
        // Returning 0 drops the request, and the slideshow goes on.
        if (g_bWin95 && !VerifyPassword(m_hWnd)) return 0;
        return CShowWnd::WindowProc(message, wParam, lParam);
    }
    if (message == WM_CHECK_PASSWORD) {
        if (!g_bWin95) return CShowWnd::WindowProc(message, wParam, lParam);
        // The password dialog needs a visible pointer; keep the display count at 1.
        if (::ShowCursor(TRUE) > 1) ::ShowCursor(FALSE);
        return m_passwordCheck.IsLoaded() ? m_passwordCheck.Verify(m_hWnd) : TRUE;
    }
    // While the dialog is open, pointer moves and keys are no longer read as a wish to close.
    if (g_bCheckingPassword) return CShowWnd::WindowProc(message, wParam, lParam);

    switch (message) {
    case WM_SETCURSOR:
        ::SetCursor(nullptr);
        return TRUE;
    case WM_SHOWWINDOW:
        if (wParam) ::SetCursor(nullptr);
        break;
    case WM_MOUSEMOVE: {
        POINT cursor = {};
        ::GetCursorPos(&cursor);
        if (MouseMoveAsksToClose(m_mouse, cursor)) PostMessage(WM_CLOSE);
        break;
    }
    default:
        switch (ClassifyInput(message, wParam)) {
        case InputResponse::NextPicture:
            // Input takes the same path as the picture timer, so both change the picture in one
            // place.
            PostMessage(WM_TIMER, TIMER_NEXT);
            return TRUE;
        case InputResponse::Close:
            PostMessage(WM_CLOSE);
            break;
        case InputResponse::PassOn:
            break;
        }
    }
    return CShowWnd::WindowProc(message, wParam, lParam);
}

// Only a check that was passed, or no loaded check at all, sets g_bClosing; once it is set,
// further calls return FALSE.
BOOL CScreenShowWnd::VerifyPassword(HWND window) {
    if (g_bCheckingPassword || g_bClosing) return FALSE;
    if (!m_passwordCheck.IsLoaded()) {
        g_bClosing = TRUE;
        return TRUE;
    }
    const DWORD now = ::GetTickCount();
    // g_bClosing is still FALSE here. After a check that ended at tick 5000, a request at 5150 is
    // refused and one at 5250 opens the dialog again.
    if (g_dwLastCheckTick != 0xFFFFFFFF && ElapsedTicks(g_dwLastCheckTick, now) < kRecheckDelayMs) return g_bClosing;

    g_bCheckingPassword = TRUE;
    // No queued picture change may run before the dialog.
    MSG pending;
    while (::PeekMessageA(&pending, window, WM_TIMER, WM_TIMER, PM_REMOVE | PM_NOYIELD)) {
    }
    // Sent, not posted, so the answer is here before the checking flag is cleared.
    g_bClosing = ::SendMessageA(window, WM_CHECK_PASSWORD, 0, 0) != 0;
    g_bCheckingPassword = FALSE;
    if (!g_bClosing) ::SetCursor(nullptr);
    // Taken after the dialog closed, so the time spent in it does not count towards the delay.
    g_dwLastCheckTick = ::GetTickCount();
    return g_bClosing;
}

void CScreenShowWnd::PostNcDestroy() {
    // Comes before the base call, which ends the object's life.
    if (g_bWin95) m_passwordCheck.Unload();
    CShowWnd::PostNcDestroy();
}

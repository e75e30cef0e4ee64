#pragma once
#include "saver/app/input_guard.h"
#include "saver/app/monitor_covers.h"
#include "saver/app/password_verifier.h"
#include "saver/slideshow/show_wnd.h"

// Private message the full-screen window sends itself to run the password dialog.
constexpr UINT WM_CHECK_PASSWORD = WM_APP;
// Looks for monitors added, removed or moved: Wine tells no window of a change made by the
// display server, so the window asks every second besides following WM_DISPLAYCHANGE.
constexpr UINT_PTR TIMER_MONITORS = 5;
constexpr UINT MONITORS_INTERVAL_MS = 1000;

// The full-screen slideshow: covers the primary monitor, stays on top, hides the pointer and
// closes on input (after the system's password check on Windows 95), input on the other
// monitors' windows included.
class CScreenShowWnd : public CShowWnd {
public:
    CScreenShowWnd();
    ~CScreenShowWnd() override;

    // Prepares the password check and creates the window; m_hWnd stays NULL on failure.
    void CreateFullScreen();
    // Covers the monitors beside the primary, as the settings ask, once the window exists.
    void CoverOtherMonitors(const SaverSettings& settings);
    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // TRUE when the window may close.
    BOOL VerifyPassword(HWND window);

protected:
    void PostNcDestroy() override;

private:
    PasswordVerifier m_passwordCheck;
    // Where the pointer stood at the first move over the window.
    MouseReference m_mouse;
    // The windows over the other monitors; they close with this one.
    MonitorCovers m_monitors;

    DECLARE_MESSAGE_MAP()
};

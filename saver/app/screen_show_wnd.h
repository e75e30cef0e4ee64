#pragma once
#include "saver/app/input_guard.h"
#include "saver/app/password_verifier.h"
#include "saver/slideshow/show_wnd.h"

// Private message the full-screen window sends itself to run the password dialog.
constexpr UINT WM_CHECK_PASSWORD = WM_APP;

// The full-screen slideshow: covers the screen, stays on top, hides the pointer and closes
// on input (after the system's password check on Windows 95).
class CScreenShowWnd : public CShowWnd {
public:
    CScreenShowWnd();
    ~CScreenShowWnd() override;

    // Prepares the password check and creates the window; m_hWnd stays NULL on failure.
    void CreateFullScreen();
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

    DECLARE_MESSAGE_MAP()
};

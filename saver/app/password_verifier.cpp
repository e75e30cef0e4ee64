/*
 * Reads the user's password setting, then loads the module and finds its check function.
 * m_pfnVerifyPassword doubles as the record that the system keys are locked: Load locks them once
 * it has the function, and Unload unlocks them if it was set. g_bWin95 must be set before either
 * call, since both return at once while it is false.
 */
#include "saver/app/password_verifier.h"

#include "saver/slideshow/process_flags.h"

namespace {
// Disables (TRUE) or re-enables the system keys that switch away from the saver.
void SetScreenSaverRunning(BOOL on) {
    if (!g_bWin95) return;
    BOOL previous = FALSE;
    ::SystemParametersInfoA(SPI_SCREENSAVERRUNNING, on, &previous, 0);
}
}  // namespace

void PasswordVerifier::Unload() {
    if (!g_bWin95 || !m_hPasswordDll) return;
    m_hPasswordDll.reset();
    if (m_pfnVerifyPassword) {
        m_pfnVerifyPassword = nullptr;
        SetScreenSaverRunning(FALSE);
    }
}

void PasswordVerifier::Load() {
    if (!g_bWin95) return;
    Unload();
    HKEY raw = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &raw) != ERROR_SUCCESS) return;
    UniqueRegKey desktop(raw);
    DWORD usePassword = 0, size = sizeof(usePassword), type = 0;
    // A missing value, a size other than four bytes or a zero counts as no password.
    if (::RegQueryValueExA(desktop.get(), "ScreenSaveUsePassword", nullptr, &type,
                           reinterpret_cast<BYTE*>(&usePassword), &size) != ERROR_SUCCESS ||
        size != sizeof(usePassword) || usePassword == 0)
        return;
    m_hPasswordDll.reset(::LoadLibraryA("PASSWORD.CPL"));
    if (!m_hPasswordDll) return;
    m_pfnVerifyPassword = reinterpret_cast<VerifyScreenSavePwdFn>(
        reinterpret_cast<void*>(::GetProcAddress(m_hPasswordDll.get(), "VerifyScreenSavePwd")));
    // Without the function the keys were not locked, so Unload just frees the module.
    if (m_pfnVerifyPassword) SetScreenSaverRunning(TRUE);
    else Unload();
}

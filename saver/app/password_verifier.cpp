#include "saver/app/password_verifier.h"

#include "framework/win_handles.h"

BOOL g_bWin95 = FALSE;
HMODULE g_hPasswordDll = nullptr;
VerifyScreenSavePwdFn g_pfnVerifyPassword = nullptr;
BOOL g_bClosing = FALSE;
DWORD g_dwLastCheckTick = 0xFFFFFFFF;

void SetScreenSaverRunning(BOOL on) {
    if (!g_bWin95) return;
    BOOL previous = FALSE;
    ::SystemParametersInfoA(SPI_SCREENSAVERRUNNING, on, &previous, 0);
}

void UnloadPasswordVerifier() {
    if (!g_bWin95 || !g_hPasswordDll) return;
    ::FreeLibrary(g_hPasswordDll);
    g_hPasswordDll = nullptr;
    if (g_pfnVerifyPassword) {
        g_pfnVerifyPassword = nullptr;
        SetScreenSaverRunning(FALSE);
    }
}

void LoadPasswordVerifier() {
    if (!g_bWin95) return;
    if (g_hPasswordDll) UnloadPasswordVerifier();
    HKEY raw = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_READ, &raw) != ERROR_SUCCESS) return;
    UniqueRegKey desktop(raw);
    DWORD usePassword = 0, size = sizeof(usePassword), type = 0;
    if (::RegQueryValueExA(desktop.get(), "ScreenSaveUsePassword", nullptr, &type,
                           reinterpret_cast<BYTE*>(&usePassword), &size) != ERROR_SUCCESS ||
        size != sizeof(usePassword) || usePassword == 0)
        return;
    g_hPasswordDll = ::LoadLibraryA("PASSWORD.CPL");
    if (!g_hPasswordDll) return;
    g_pfnVerifyPassword = reinterpret_cast<VerifyScreenSavePwdFn>(
        reinterpret_cast<void*>(::GetProcAddress(g_hPasswordDll, "VerifyScreenSavePwd")));
    if (g_pfnVerifyPassword) SetScreenSaverRunning(TRUE);
    else UnloadPasswordVerifier();
}

#pragma once
#include <windows.h>
#include "framework/win_handles.h"

// The system's screen-saver password check, Windows 95 only: PASSWORD.CPL, loaded while a
// password is in use, with the system told that a saver with a password runs (which also
// locks the keys that switch away). Unloading, or destroying the object, frees the module
// and lifts the lock again.
class PasswordVerifier {
public:
    PasswordVerifier() = default;
    ~PasswordVerifier() { Unload(); }
    PasswordVerifier(const PasswordVerifier&) = delete;
    PasswordVerifier& operator=(const PasswordVerifier&) = delete;

    // Loads the module when `ScreenSaveUsePassword` is set; nothing otherwise.
    void Load();
    void Unload();
    BOOL IsLoaded() const { return m_pfnVerifyPassword != nullptr; }
    // The system dialog's answer: TRUE when the password was given.
    BOOL Verify(HWND window) const { return m_pfnVerifyPassword(window); }

private:
    using VerifyScreenSavePwdFn = BOOL(WINAPI*)(HWND);

    UniqueModule m_hPasswordDll;
    VerifyScreenSavePwdFn m_pfnVerifyPassword = nullptr;
};

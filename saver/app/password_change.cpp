/*
 * Turns the text after the switch into an owner window, then calls the password-change function,
 * which it looks up at run time so that the program also starts where MPR.DLL lacks it.
 */
#include "saver/app/password_change.h"

#include "framework/win_handles.h"

unsigned long ParseDecimal(const char* text) {
    unsigned long value = 0;
    // "12x" runs through 1 and 12, then stops; null text gives 0.
    for (const char* p = text; p && *p >= '0' && *p <= '9'; ++p) value = value * 10 + static_cast<unsigned long>(*p - '0');
    return value;
}

void ChangePassword(HWND owner) {
    UniqueModule mpr(::LoadLibraryA("MPR.DLL"));
    if (!mpr) return;
    using PwdChangePasswordFn = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
    auto change = reinterpret_cast<PwdChangePasswordFn>(
        reinterpret_cast<void*>(::GetProcAddress(mpr.get(), "PwdChangePasswordA")));
    if (change) change("SCRSAVE", owner, 0, nullptr);
}

BOOL RunPasswordChange(const char* text) {
    HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(ParseDecimal(text)));
    // The number may name a window that no longer exists.
    if (!owner || !::IsWindow(owner)) owner = ::GetForegroundWindow();
    ChangePassword(owner);
    return FALSE;
}

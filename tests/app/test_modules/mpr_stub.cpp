// Stand-in for the system's network provider library, used only by tests: records the
// arguments of the password-change call.
#include <windows.h>

#include "tests/app/test_modules/test_record.h"

extern "C" __declspec(dllexport) DWORD WINAPI PwdChangePasswordA(LPCSTR provider, HWND owner, DWORD flags,
                                                                 LPVOID reserved) {
    WriteTestDword("ChangeCalls", ReadTestDword("ChangeCalls", 0) + 1);
    WriteTestString("ChangeProvider", provider ? provider : "(null)");
    WriteTestDword("ChangeOwner", static_cast<DWORD>(reinterpret_cast<UINT_PTR>(owner)));
    WriteTestDword("ChangeFlags", flags);
    WriteTestDword("ChangeReserved", reserved ? 1 : 0);
    return 0;
}

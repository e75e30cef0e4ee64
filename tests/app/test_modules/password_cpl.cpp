// Stand-in for the system's screen-saver password module, used only by tests: answers as
// the test says (value "Answer"), optionally keeps "the dialog" up for "DialogMs"
// milliseconds while pumping messages, shows the arrow pointer as the real dialog does, and
// records each call.
#include <windows.h>

#include "framework/product_identity.h"
#include "tests/app/test_modules/test_record.h"

namespace {
void RecordCurrentFile(const char* name) {
    HKEY key = nullptr;
    char value[1024] = {};
    DWORD size = sizeof(value) - 1;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        ::RegQueryValueExA(key, "Current File", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
        ::RegCloseKey(key);
    }
    WriteTestString(name, value);
}
}

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND window) {
    WriteTestDword("Calls", ReadTestDword("Calls", 0) + 1);
    WriteTestDword("OwnerIsWindow", ::IsWindow(window) ? 1 : 0);
    BOOL running = FALSE;
    ::SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    WriteTestDword("RunningDuringCheck", running ? 1 : 0);
    RecordCurrentFile("FileAtStart");
    CURSORINFO pointer = {};
    pointer.cbSize = sizeof(pointer);
    ::GetCursorInfo(&pointer);
    WriteTestDword("PointerShownDuringCheck", (pointer.flags & CURSOR_SHOWING) ? 1 : 0);
    // The system's dialog puts the arrow under the user's pointer.
    ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    const DWORD dialogMs = ReadTestDword("DialogMs", 0);
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < dialogMs) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(10);
    }
    RecordCurrentFile("FileAtEnd");
    return ReadTestDword("Answer", 0) != 0;
}

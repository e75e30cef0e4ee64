#pragma once
#include <windows.h>

// Title of the full-screen window; a second full-screen start that finds it ends at once.
constexpr char kFullScreenTitle[] = "Pictavo Images";

// Password handling and the password change exist only on Windows 95.
inline bool IsWindows95() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    return ::GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

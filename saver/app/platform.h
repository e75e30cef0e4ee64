#pragma once
#include <windows.h>

// Password handling and the password change exist only on Windows 95.
inline bool IsWindows95() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    return ::GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

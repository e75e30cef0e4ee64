/*
 * Writes a Wine driver setting under the name of the running program.
 */
#include "tests/support/unmanaged_windows.h"

#include <windows.h>

#include <cstring>
#include <string>

void KeepTestWindowsUnmanaged() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char* name = std::strrchr(path, '\\');
    // For C:\t\a.exe the key ends in AppDefaults\a.exe\X11 Driver; a path without a backslash is
    // used whole.
    const std::string key = std::string("Software\\Wine\\AppDefaults\\") + (name ? name + 1 : path) + "\\X11 Driver";
    HKEY handle = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return;
    ::RegSetValueExA(handle, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
    ::RegCloseKey(handle);
}

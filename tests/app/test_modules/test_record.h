#pragma once
#include <windows.h>

// Where the stand-in system modules read their instructions and record their calls:
// HKEY_CURRENT_USER\Software\Pix Test Modules.
constexpr char kTestModulesKey[] = "Software\\Pix Test Modules";

// Gives the fallback when the key or the value is missing, so a counter read with fallback 0
// starts at 1 after its first increment.
inline DWORD ReadTestDword(const char* name, DWORD fallback) {
    HKEY key = nullptr;
    DWORD value = fallback, size = sizeof(value);
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kTestModulesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return fallback;
    // A failed query may have touched the buffer, so the fallback is put back.
    if (::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        value = fallback;
    ::RegCloseKey(key);
    return value;
}

inline void WriteTestDword(const char* name, DWORD value) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kTestModulesKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
}

inline void WriteTestString(const char* name, const char* value) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kTestModulesKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), static_cast<DWORD>(lstrlenA(value) + 1));
    ::RegCloseKey(key);
}

/*
 * Sets up, reads back and removes the saver's settings under HKEY_CURRENT_USER. Writing creates
 * the settings key when it is missing, while reading only opens it, so a check never leaves a key
 * behind. Every call opens and closes the key itself, and no handle is kept between calls.
 */
#include "tests/support/registry_fixture.h"

#include <vector>

namespace {
HKEY OpenSaverKey(bool create) {
    HKEY key = nullptr;
    const LONG status = create ? ::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, 0,
                                                   KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                               : ::RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

// Empties the key from the bottom up, because RegDeleteKeyA refuses a key that still has subkeys.
// A missing key is simply left alone.
void DeleteTree(HKEY parent, const char* name) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, name, 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return;
    char child[256];
    for (;;) {
        DWORD size = sizeof(child);
        // Index 0 each time: once a child is deleted, the next one takes its place, and counting
        // up would skip every second key.
        if (::RegEnumKeyExA(key, 0, child, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        DeleteTree(key, child);
    }
    ::RegCloseKey(key);
    ::RegDeleteKeyA(parent, name);
}
}

// Removes the whole company key, with everything below it, not just the saver's settings.
void DeleteSaverKey() { DeleteTree(HKEY_CURRENT_USER, ("Software\\" + std::string(kCompanyKey)).c_str()); }

void WriteSaverDword(const char* name, DWORD value) {
    HKEY key = OpenSaverKey(true);
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
}

void WriteSaverString(const char* name, const std::string& value) {
    HKEY key = OpenSaverKey(true);
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(key);
}

// `type` receives the stored type even when the result is false because it isn't a DWORD; without
// the settings key it stays untouched.
bool ReadSaverDword(const char* name, DWORD* value, DWORD* type) {
    HKEY key = OpenSaverKey(false);
    if (!key) return false;
    DWORD valueType = 0, size = sizeof(*value);
    const bool ok = ::RegQueryValueExA(key, name, nullptr, &valueType, reinterpret_cast<BYTE*>(value), &size) ==
                    ERROR_SUCCESS;
    ::RegCloseKey(key);
    if (type) *type = valueType;
    return ok && valueType == REG_DWORD;
}

bool ReadSaverString(const char* name, std::string* value) {
    HKEY key = OpenSaverKey(false);
    if (!key) return false;
    DWORD type = 0, size = 0;
    // The first query has no buffer and fetches only type and size, so a value of another type is
    // refused before its data is read.
    bool ok = ::RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ;
    if (ok) {
        // The registry may hold a string without its closing zero; the extra byte ends it in any
        // case.
        std::vector<char> buffer(size + 1, '\0');
        ok = ::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
             ERROR_SUCCESS;
        *value = buffer.data();
    }
    ::RegCloseKey(key);
    return ok;
}

// Asks for no data, so a value of any type or size counts as present.
bool SaverValueExists(const char* name, DWORD* type) {
    HKEY key = OpenSaverKey(false);
    if (!key) return false;
    DWORD valueType = 0;
    const bool ok = ::RegQueryValueExA(key, name, nullptr, &valueType, nullptr, nullptr) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    if (type) *type = valueType;
    return ok;
}

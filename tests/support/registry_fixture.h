#pragma once
#include <windows.h>
#include <string>

// The saver's settings key in the test prefix's registry.
extern const char kSaverKeyPath[];  // below HKEY_CURRENT_USER

// Deletes the whole key of the saver (company key and everything below it).
void DeleteSaverKey();
void WriteSaverDword(const char* name, DWORD value);
void WriteSaverString(const char* name, const std::string& value);
// FALSE when the value is missing or of another type.
bool ReadSaverDword(const char* name, DWORD* value, DWORD* type = nullptr);
bool ReadSaverString(const char* name, std::string* value);
bool SaverValueExists(const char* name, DWORD* type = nullptr);

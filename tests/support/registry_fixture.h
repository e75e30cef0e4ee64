#pragma once
#include <windows.h>
#include <string>

#include "framework/product_identity.h"

// The saver's settings live in the test prefix's registry under kSettingsKeyPath.

// Deletes the whole key of the saver (company key and everything below it).
void DeleteSaverKey();
void WriteSaverDword(const char* name, DWORD value);
void WriteSaverString(const char* name, const std::string& value);
// FALSE when the value is missing or of another type.
bool ReadSaverDword(const char* name, DWORD* value, DWORD* type = nullptr);
bool ReadSaverString(const char* name, std::string* value);
bool SaverValueExists(const char* name, DWORD* type = nullptr);

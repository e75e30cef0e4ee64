/*
 * Forwards settings reads and writes to the application's profile functions under one fixed
 * section, so callers give just the value name. Writes report no result to the caller.
 */
#include "saver/settings/registry_profile_store.h"

int RegistryProfileStore::GetInt(const char* name, int defaultValue) {
    // The cast hands the number back as signed.
    return static_cast<int>(m_app.GetProfileInt(kSettingsSection, name, defaultValue));
}

CString RegistryProfileStore::GetString(const char* name, const char* defaultValue) {
    return m_app.GetProfileString(kSettingsSection, name, defaultValue);
}

void RegistryProfileStore::WriteInt(const char* name, int value) {
    m_app.WriteProfileInt(kSettingsSection, name, value);
}

void RegistryProfileStore::WriteString(const char* name, const char* value) {
    m_app.WriteProfileString(kSettingsSection, name, value);
}

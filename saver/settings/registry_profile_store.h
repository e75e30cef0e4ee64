/*
 * Adapts an application object to the ProfileStore interface, so settings code can load and save
 * without knowing where the values are kept.
 */
#pragma once
#include "framework/app.h"
#include "saver/settings/saver_settings.h"

// The settings section of an application's registry profile.
class RegistryProfileStore : public ProfileStore {
public:
    explicit RegistryProfileStore(CWinApp& app) : m_app(app) {}
    int GetInt(const char* name, int defaultValue) override;
    CString GetString(const char* name, const char* defaultValue) override;
    void WriteInt(const char* name, int value) override;
    void WriteString(const char* name, const char* value) override;

private:
    // Held by reference, not owned: the application must outlive this store.
    CWinApp& m_app;
};

#pragma once
#include "framework/app.h"
#include "saver/settings/early_value_read.h"
#include "saver/settings/saver_settings.h"

// The settings section of an application's registry profile.
class RegistryProfileStore : public ProfileStore {
public:
    // A value that `early` began to read is taken from it when the key has not changed since.
    explicit RegistryProfileStore(CWinApp& app, EarlyValueRead* early = nullptr) : m_app(app), m_early(early) {}
    int GetInt(const char* name, int defaultValue) override;
    CString GetString(const char* name, const char* defaultValue) override;
    void WriteInt(const char* name, int value) override;
    void WriteString(const char* name, const char* value) override;

private:
    CWinApp& m_app;
    EarlyValueRead* m_early;
};

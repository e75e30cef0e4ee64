#pragma once
#include <windows.h>
#include "saver/settings/saver_settings.h"

// The program's one settings record as the slideshow and the configuration pages reach it:
// the application object holds it and keeps it in step with the registry.
class SettingsRecord {
public:
    virtual SaverSettings& Settings() = 0;
    // Reads every value from the registry; a missing value takes its default. A retired
    // value found there is removed.
    virtual BOOL LoadSettings() = 0;
    // Writes every value to the registry.
    virtual BOOL SaveSettings() = 0;
    // Writes `Current File` alone, as the slideshow does at every move.
    virtual void WriteCurrentFile() = 0;
    // Writes the seed of the shuffled round alone, when the slideshow begins a new round.
    virtual void WriteRoundSeed() = 0;

protected:
    ~SettingsRecord() = default;
};

// The record of the running program: its application object, or NULL when the current
// application holds none.
SettingsRecord* CurrentSettingsRecord();

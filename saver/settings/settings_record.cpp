/*
 * Cross-casts the application object, so the result depends on its dynamic type.
 */
#include "saver/settings/settings_record.h"

#include "framework/app.h"

SettingsRecord* CurrentSettingsRecord() { return dynamic_cast<SettingsRecord*>(AfxGetApp()); }

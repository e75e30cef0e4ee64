#pragma once
#include <windows.h>
#include "framework/win_handles.h"
#include "saver/settings/settings_record.h"

// Moves the record's `Current File` to the next path of the file list, or to the next
// picture of the folder in alphabetical or random order, and writes it to the registry.
// FALSE, without writing, when folder mode has no folder or no picture. The folder is read
// through `scan`, which is closed again before this returns.
BOOL AdvanceToNextPicture(SettingsRecord& record, UniqueFind& scan);

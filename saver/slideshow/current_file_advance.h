#pragma once
#include <windows.h>
#include "framework/win_handles.h"
#include "saver/core/folder_cache.h"
#include "saver/settings/settings_record.h"

// Moves the record's `Current File` to the next path of the file list, or to the next
// picture of the folder in its order (the chosen directory, or My Photos' pictures), and writes it to the registry (with the round's seed
// when a shuffled round began). FALSE, without writing, when folder mode has no folder or no
// picture. The folder is read through `scan`, which is closed again before this returns,
// unless `folder` still holds its listing.
BOOL AdvanceToNextPicture(SettingsRecord& record, UniqueFind& scan, FolderCache& folder);

// TRUE when the active source shows its pictures in shuffled rounds ("random once").
bool ShowsShuffledRound(const SaverSettings& settings);

// TRUE when the active source is a folder's pictures: the chosen directory, or the pictures
// the import made for My Photos, shown alike.
bool ShowsFolder(const SaverSettings& settings);
// That folder: `Directory`, or My Photos' picture folder; empty when there is none.
CString ShownFolder(const SaverSettings& settings);

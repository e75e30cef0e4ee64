#pragma once
#include "saver/config/main_dialog.h"
#include "saver/settings/saver_settings.h"

// The record and the pages share these values only; the font and the background colour
// are edited in the record itself, and `Current File` never passes through the sheet.
void CopyRecordToSheet(const SaverSettings& s, CMainDialog& sheet);
void CopySheetToRecord(const CMainDialog& sheet, SaverSettings& s);

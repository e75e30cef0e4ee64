#pragma once
#include <vector>

#include "framework/cstring.h"

// Registry path below HKEY_CURRENT_USER that receives the saver's initial file list.
CString SaverSettingsKeyPath(const CString& productKey);

// The saver's "Files" value: every picture as folder + "\" + name + "|", in list order.
// It is written whole, however long: a cut value would hold a broken last path.
CString BuildFilesValue(const CString& pictureDir, const std::vector<CString>& pictures);

// What system.ini's SCRNSAVE.EXE receives: the short (8.3) path of the installed saver,
// or its full path when the system could not give a short form (an empty `shortPath`).
CString ScreenSaverIniValue(const CString& fullPath, const CString& shortPath);

#pragma once
#include <windows.h>
#include <vector>
#include "framework/cstring.h"
#include "framework/win_handles.h"

// The names of every entry of `directory`, in the order the file system returns them.
// The enumeration runs through `scan` (the application's scan handle): an open scan found
// there is closed first, and the scan is closed again before returning. A folder that does
// not exist or cannot be read gives no entries.
std::vector<CString> ReadFolderEntries(const CString& directory, UniqueFind& scan);

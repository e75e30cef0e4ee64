#pragma once
#include <windows.h>
#include <vector>
#include "framework/cstring.h"

// The names of every entry of `directory`, in the order the file system returns them.
// The enumeration runs through `scanSlot` (the application's scan handle): an open scan
// found there is closed first, and the slot is closed and cleared before returning.
// A folder that does not exist or cannot be read gives no entries.
std::vector<CString> ReadFolderEntries(const CString& directory, HANDLE& scanSlot);
// Closes a scan left open in `scanSlot` and clears the slot.
void CloseFolderScan(HANDLE& scanSlot);

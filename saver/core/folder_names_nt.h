#pragma once
#include <windows.h>
#include <vector>
#include "framework/cstring.h"

// The names of every entry of `directory` read straight from the file system's directory
// listing, names only: far quicker than a find scan on large folders, which asks for every
// entry's attributes and times. FALSE (and no names) when the system has no such call or
// the folder cannot be listed this way; the caller then scans with FindFirstFile.
BOOL ReadFolderNamesOnly(const CString& directory, std::vector<CString>* names);

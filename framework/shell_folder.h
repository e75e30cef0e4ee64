#pragma once
#include "framework/cstring.h"

// A folder the shell knows by its CSIDL number (the user's local application data, the
// programs folder), from shell32 or its redistributable shfolder.dll where either has it;
// empty where neither does, as on Windows 95 without them. `CSIDL_FLAG_CREATE` may be added.
CString ShellFolderPath(int csidl);

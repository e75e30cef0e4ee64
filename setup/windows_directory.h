#pragma once
#include "framework/cstring.h"

// The Windows directory as the system reports it, without a trailing "\".
CString WindowsDirectory();

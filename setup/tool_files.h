#pragma once
#include "framework/cstring.h"

// The files of the distribution folder that Setup installs as the photo tools: the photo
// tool itself and every DLL beside it (the decoders it loads, whichever they are). Names
// are compared without regard to case, as the file system does.
BOOL IsToolFileName(const CString& name);

#pragma once
#include <vector>

#include "framework/cstring.h"

// The names of the files (not folders) that `pattern` ("folder\*" and the like) finds, in
// the order the file system gives them; none when the folder cannot be read.
std::vector<CString> FileNamesIn(const CString& pattern);

#pragma once
#include <vector>
#include "framework/cstring.h"

// The `Files` list: every path followed by "|". Reading also accepts a last piece
// without the separator and keeps empty pieces as empty entries. Both run in time linear
// in the list's length, whatever the number of entries.
std::vector<CString> SplitFileList(const CString& files);
CString JoinFileList(const std::vector<CString>& entries);

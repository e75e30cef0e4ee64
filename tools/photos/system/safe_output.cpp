#include "tools/photos/system/safe_output.h"

#include <windows.h>

std::string TemporaryNameFor(const std::string& path) { return path + ".pixtool-partial"; }

bool CommitTemporary(const std::string& temporary, const std::string& path, bool written) {
    if (written && ::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    ::DeleteFileA(temporary.c_str());
    return false;
}

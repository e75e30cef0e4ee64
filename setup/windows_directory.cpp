#include "setup/windows_directory.h"

CString WindowsDirectory() {
    CString dir;
    const UINT length = ::GetWindowsDirectoryA(dir.GetBuffer(MAX_PATH), MAX_PATH + 1);
    dir.ReleaseBuffer(length <= MAX_PATH ? static_cast<int>(length) : 0);
    // A root directory ("C:\") comes with its separator; every caller adds its own.
    if (dir.GetLength() > 0 && dir[dir.GetLength() - 1] == '\\') dir = dir.Left(dir.GetLength() - 1);
    return dir;
}

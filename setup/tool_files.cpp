#include "setup/tool_files.h"

#include <windows.h>

#include "framework/photo_tool_location.h"
#include "setup/image_list.h"

BOOL IsToolFileName(const CString& name) {
    if (!IsPlainFileName(name)) return FALSE;
    if (::lstrcmpiA(name, kPhotoToolProgram) == 0) return TRUE;
    const int length = name.GetLength();
    return length > 4 && ::lstrcmpiA(static_cast<const char*>(name) + length - 4, ".dll") == 0;
}

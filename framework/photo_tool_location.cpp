#include "framework/photo_tool_location.h"

#include <windows.h>
#include <shlobj.h>

#include "framework/file_checks.h"
#include "framework/product_identity.h"
#include "framework/shell_folder.h"

namespace {
CString RecordedToolsFolder() {
    char folder[MAX_PATH + 1] = {};
    DWORD size = sizeof(folder) - 1;
    if (::RegGetValueA(HKEY_CURRENT_USER, kSettingsKeyPath, kToolsFolderValue, RRF_RT_REG_SZ, nullptr, folder,
                       &size) != ERROR_SUCCESS)
        return CString();
    return CString(folder);
}

CString RunningProgramFolder() {
    char path[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return CString();
    CString folder(path);
    const int slash = folder.ReverseFind('\\');
    return slash < 0 ? CString() : folder.Left(slash);
}
}  // namespace

CString ToolsInstallFolder() {
    const CString programs = ShellFolderPath(CSIDL_PROGRAM_FILES);
    return programs.IsEmpty() ? CString() : programs + "\\" + kProductDataFolder;
}

CString PhotoToolPath() {
    for (const CString& folder : {RecordedToolsFolder(), RunningProgramFolder()}) {
        if (folder.IsEmpty()) continue;
        const CString tool = folder + "\\" + kPhotoToolProgram;
        if (FileExists(tool.str())) return tool;
    }
    return CString();
}

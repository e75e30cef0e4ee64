#include "framework/shell_folder.h"

#include <windows.h>

#include "framework/win_handles.h"

namespace {
using GetFolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);
}

CString ShellFolderPath(int csidl) {
    for (const char* library : {"shell32.dll", "shfolder.dll"}) {
        const UniqueModule module(::LoadLibraryA(library));
        if (!module) continue;
        const auto getFolderPath =
            reinterpret_cast<GetFolderPath>(reinterpret_cast<void*>(::GetProcAddress(module.get(), "SHGetFolderPathA")));
        char path[MAX_PATH] = {};
        if (getFolderPath && SUCCEEDED(getFolderPath(nullptr, csidl, nullptr, 0, path))) return CString(path);
    }
    return CString();
}

#include "setup/install_steps.h"

#include <windows.h>

#include "setup/resource_ids.h"
#include "setup/setup_messages.h"
#include "setup/windows_directory.h"

void RemoveInstallation() {
    // Every removal is tried whatever became of the one before.
    const CString windowsDir = WindowsDirectory();
    ::DeleteFileA(windowsDir + "\\" + kInstalledSaverName);
    const CString pictureDir = windowsDir + "\\" + kPictureFolderName;
    for (UINT id = IDS_FIRST_PICTURE; id <= IDS_LAST_PICTURE; ++id) {
        CString name;
        if (name.LoadString(id)) ::DeleteFileA(pictureDir + "\\" + name);
    }
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kProductSettingsKey);
    // Only an empty folder goes: files the user put there keep it.
    ::RemoveDirectoryA(pictureDir);
}

#include "setup/install_steps.h"

#include <windows.h>

#include <vector>

#include "framework/photo_tool_location.h"
#include "framework/product_data_folder.h"
#include "framework/product_identity.h"
#include "setup/folder_files.h"
#include "setup/resource_ids.h"
#include "setup/setup_messages.h"
#include "setup/tool_files.h"
#include "setup/windows_directory.h"

namespace {
// The saver's kept folder listings in `folder`; nothing else there is the saver's.
void RemoveKeptListings(const CString& folder) {
    for (const CString& name : FileNamesIn(folder + "\\" + kKeptListingPrefix + "*")) {
        if (IsKeptListingFileName(name)) ::DeleteFileA(folder + "\\" + name);
    }
}

// The installed tools in their own folder, at the place Setup installs them (never a folder
// a registry value names: what is deleted is fixed here), then that folder and the maker's
// folder above it, each only once empty.
void RemovePhotoTools() {
    const CString folder = ToolsInstallFolder();
    if (folder.IsEmpty()) return;
    for (const CString& name : FileNamesIn(folder + "\\*")) {
        if (IsToolFileName(name)) ::DeleteFileA(folder + "\\" + name);
    }
    ::RemoveDirectoryA(folder);
    ::RemoveDirectoryA(folder.Left(folder.ReverseFind('\\')));
}

// The saver's data folder wherever it may have made one, and the maker's folder above it,
// each only once empty: files the user put there keep them.
void RemoveProductData() {
    for (const CString& base : ProductDataBases()) {
        const CString folder = base + "\\" + kProductDataFolder;
        RemoveKeptListings(folder);
        ::RemoveDirectoryA(folder);
        ::RemoveDirectoryA(base + "\\" + kCompanyKey);
    }
}
}  // namespace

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
    RemoveProductData();
    RemovePhotoTools();
}

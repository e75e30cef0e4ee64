#include "setup/install_steps.h"

#include "framework/folder_creation.h"
#include "framework/photo_tool_location.h"
#include "framework/win_handles.h"
#include "setup/folder_files.h"
#include "setup/image_list.h"
#include "setup/install_values.h"
#include "setup/setup_messages.h"
#include "setup/tool_files.h"
#include "setup/windows_directory.h"

namespace {
// The photo tool and the DLLs beside it in the current folder, the tool first.
std::vector<CString> ToolFilesHere() {
    std::vector<CString> names;
    for (const CString& name : FileNamesIn("*")) {
        if (!IsToolFileName(name)) continue;
        if (::lstrcmpiA(name, kPhotoToolProgram) == 0) names.insert(names.begin(), name);
        else names.push_back(name);
    }
    return names;
}

void WriteSettingsString(const CString& productKey, const char* name, const CString& value) {
    HKEY created = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, SaverSettingsKeyPath(productKey), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE, nullptr, &created, nullptr) != ERROR_SUCCESS)
        return;
    UniqueRegKey key(created);
    ::RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<const char*>(value)),
                     static_cast<DWORD>(value.GetLength() + 1));
}
}  // namespace

BOOL ReadListFile(CString* text) {
    UniqueFile file(::CreateFileA(kImageListFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return FALSE;
    LARGE_INTEGER size = {};
    // The limit is tested on the 64-bit size, so the cast below loses nothing and the buffer stays
    // within 1 MB.
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxImageListBytes) return FALSE;
    const DWORD wanted = static_cast<DWORD>(size.QuadPart);
    DWORD got = 0;
    char* buffer = text->GetBuffer(static_cast<int>(wanted));
    const BOOL read = ::ReadFile(file.get(), buffer, wanted, &got, nullptr);
    // Only the bytes really read count as text; a failed read leaves it empty.
    text->ReleaseBuffer(read ? static_cast<int>(got) : 0);
    return read;
}

CString CopyInstallationFiles(const CString& saverFile, const std::vector<CString>& pictures,
                              const ProgressReport& report) {
    const CString windowsDir = WindowsDirectory();
    // The parser empties an unusable saver name; the pictures are copied all the same.
    if (!saverFile.IsEmpty()) {
        report(kStatusCopying + saverFile);
        ::CopyFileA(saverFile, windowsDir + "\\" + saverFile, FALSE);
    }
    const CString pictureDir = windowsDir + "\\" + kPictureFolderName;
    ::CreateDirectoryA(pictureDir, nullptr);
    for (const CString& name : pictures) {
        report(kStatusCopying + name);
        // An empty entry shows its status line but has no file to copy.
        if (!name.IsEmpty()) ::CopyFileA(name, pictureDir + "\\" + name, FALSE);
    }
    return pictureDir;
}

CString InstallPhotoTools(const ProgressReport& report) {
    const std::vector<CString> tools = ToolFilesHere();
    const CString folder = ToolsInstallFolder();
    if (tools.empty() || ::lstrcmpiA(tools.front(), kPhotoToolProgram) != 0 || folder.IsEmpty()) return CString();
    if (!CreateFolderPath(folder.str())) return CString();
    BOOL toolCopied = FALSE;
    for (const CString& name : tools) {
        report(kStatusCopying + name);
        const BOOL copied = ::CopyFileA(name, folder + "\\" + name, FALSE);
        if (&name == &tools.front()) toolCopied = copied;
    }
    // Without the tool itself the folder is no place to start it from.
    return toolCopied ? folder : CString();
}

void WriteInitialFileList(const CString& productKey, const CString& pictureDir, const std::vector<CString>& pictures) {
    WriteSettingsString(productKey, "Files", BuildFilesValue(pictureDir, pictures));
}

void WriteToolsFolder(const CString& productKey, const CString& toolsFolder) {
    if (!toolsFolder.IsEmpty()) WriteSettingsString(productKey, kToolsFolderValue, toolsFolder);
}

void MakeActiveSaver(const CString& saverFile) {
    // Without a saver file name there is nothing to make the active screen saver.
    if (!saverFile.IsEmpty()) {
        const CString fullPath = WindowsDirectory() + "\\" + saverFile;
        CString shortPath;
        const DWORD length = ::GetShortPathNameA(fullPath, shortPath.GetBuffer(512), 512);
        // GetShortPathName returns 0 on failure and the size it needs when 512 is too small. Both
        // leave the short path empty, and ScreenSaverIniValue then takes the full path.
        shortPath.ReleaseBuffer(length > 0 && length < 512 ? static_cast<int>(length) : 0);
        ::WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", ScreenSaverIniValue(fullPath, shortPath), "system.ini");
        ::SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    // CreateProcess takes a writable command line, so the constant is copied first. The control
    // panel opens even when no saver was activated.
    CString commandLine = kDisplayControlPanel;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (::CreateProcessA(nullptr, commandLine.GetBuffer(commandLine.GetLength()), nullptr, nullptr, FALSE, 0,
                         nullptr, nullptr, &startup, &process)) {
        // Setup does not wait for the control panel; it only lets go of its handles.
        UniqueKernelHandle thread(process.hThread), started(process.hProcess);
    }
}

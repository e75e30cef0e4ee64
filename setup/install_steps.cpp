#include "framework/app.h"
#include "framework/win_handles.h"
#include "setup/image_list.h"
#include "setup/install_values.h"
#include "setup/setup_dlg.h"
#include "setup/setup_messages.h"
#include "setup/windows_directory.h"

namespace {
// The whole list file, or FALSE when it cannot be opened or is too big to be a list.
BOOL ReadListFile(CString* text) {
    UniqueFile file(::CreateFileA(kImageListFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return FALSE;
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxImageListBytes) return FALSE;
    const DWORD wanted = static_cast<DWORD>(size.QuadPart);
    DWORD got = 0;
    char* buffer = text->GetBuffer(static_cast<int>(wanted));
    const BOOL read = ::ReadFile(file.get(), buffer, wanted, &got, nullptr);
    text->ReleaseBuffer(read ? static_cast<int>(got) : 0);
    return read;
}
}

void CSetupDlg::Install() {
    if (ReadImageList() == -1) {
        AfxMessageBox(kMsgListMissing, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CopyFiles();
    WriteFileList();
    ShowStatus(kStatusInstallDone);
    AfxMessageBox(kMsgInstallDone, MB_OK | MB_ICONEXCLAMATION);
    ActivateSaver();
}

int CSetupDlg::ReadImageList() {
    CString text;
    if (!ReadListFile(&text)) return -1;
    ImageList list = ParseImageList(text);
    m_strProductKey = list.productKey;
    m_strSaverFile = list.saverFile;
    m_strPictureDir = list.pictureDir;
    m_lstPictures = std::move(list.pictures);
    return 0;
}

int CSetupDlg::CopyFiles() {
    const CString windowsDir = WindowsDirectory();
    if (!m_strSaverFile.IsEmpty()) {
        ShowStatus(kStatusCopying + m_strSaverFile);
        ::CopyFileA(m_strSaverFile, windowsDir + "\\" + m_strSaverFile, FALSE);
    }
    m_strPictureDir = windowsDir + "\\" + kPictureFolderName;
    ::CreateDirectoryA(m_strPictureDir, nullptr);
    for (const CString& name : m_lstPictures) {
        ShowStatus(kStatusCopying + name);
        if (!name.IsEmpty()) ::CopyFileA(name, m_strPictureDir + "\\" + name, FALSE);
    }
    return 1;
}

int CSetupDlg::WriteFileList() {
    const CString value = BuildFilesValue(m_strPictureDir, m_lstPictures);
    HKEY created = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, SaverSettingsKeyPath(m_strProductKey), 0, nullptr,
                          REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &created, nullptr) != ERROR_SUCCESS)
        return 1;
    UniqueRegKey key(created);
    ::RegSetValueExA(key.get(), "Files", 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<const char*>(value)),
                     static_cast<DWORD>(value.GetLength() + 1));
    return 1;
}

int CSetupDlg::ActivateSaver() {
    // Without a saver file name there is nothing to make the active screen saver.
    if (!m_strSaverFile.IsEmpty()) {
        const CString fullPath = WindowsDirectory() + "\\" + m_strSaverFile;
        CString shortPath;
        const DWORD length = ::GetShortPathNameA(fullPath, shortPath.GetBuffer(512), 512);
        shortPath.ReleaseBuffer(length > 0 && length < 512 ? static_cast<int>(length) : 0);
        ::WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", ScreenSaverIniValue(fullPath, shortPath), "system.ini");
        ::SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    CString commandLine = kDisplayControlPanel;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (::CreateProcessA(nullptr, commandLine.GetBuffer(commandLine.GetLength()), nullptr, nullptr, FALSE, 0,
                         nullptr, nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    return 1;
}

#include "tests/setup/installed_state.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/file_checks.h"
#include "framework/product_identity.h"
#include "tests/support/folder_listing.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {
const char kDesktopKey[] = "Control Panel\\Desktop";
}

std::string WindowsDir() {
    // Zeroed, so the result is an empty string if the call writes nothing.
    char dir[MAX_PATH + 1] = {};
    ::GetWindowsDirectoryA(dir, sizeof(dir));
    return dir;
}

std::string InstalledSaverPath() { return WindowsDir() + "\\" + kInstalledSaverName; }
std::string PictureFolder() { return WindowsDir() + "\\" + kPictureFolderName; }
std::string SystemIniPath() { return WindowsDir() + "\\system.ini"; }

std::string ToolsFolder() {
    char programs[MAX_PATH + 1] = {};
    ::ExpandEnvironmentStringsA("%ProgramFiles%", programs, sizeof(programs));
    return std::string(programs) + "\\" + kCompanyKey + "\\" + kProductTitle;
}

std::string ReadWholeFile(const std::string& path) {
    // Binary mode keeps CR LF pairs as they are, which the byte-for-byte comparisons and the
    // restoring of system.ini depend on.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string ScreenSaveActiveFlag() {
    char value[16] = {};
    // A value of another type, or one too long for the buffer, reads as "" just like a missing
    // one.
    DWORD size = sizeof(value) - 1;
    if (::RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive", RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return "";
    return value;
}

void SetScreenSaveActiveFlag(const std::string& value) {
    // Mirrors the reader, which gives "" for a missing value, so a saved flag can be handed
    // straight back.
    if (value.empty()) {
        ::RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive");
        return;
    }
    ::RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive", REG_SZ, value.c_str(),
                      static_cast<DWORD>(value.size() + 1));
}

bool ProductKeyExists() {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProductSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

void RemoveInstallation() {
    ::DeleteFileA(InstalledSaverPath().c_str());
    for (const FolderEntry& entry : ListFolder(PictureFolder() + "\\*"))
        ::DeleteFileA((PictureFolder() + "\\" + entry.name).c_str());
    ::RemoveDirectoryA(PictureFolder().c_str());
    for (const FolderEntry& entry : ListFolder(ToolsFolder() + "\\*"))
        ::DeleteFileA((ToolsFolder() + "\\" + entry.name).c_str());
    ::RemoveDirectoryA(ToolsFolder().c_str());
    DeleteSaverKey();
}

// The initializers take the snapshot before the body removes anything. Whether system.ini existed
// is kept separately because a missing file and an empty one both read as "".
MachineStateGuard::MachineStateGuard()
    : m_hadSystemIni(FileExists(SystemIniPath())), m_systemIni(ReadWholeFile(SystemIniPath())),
      m_activeFlag(ScreenSaveActiveFlag()) {
    RemoveInstallation();
}

MachineStateGuard::~MachineStateGuard() {
    RemoveInstallation();
    // If there was no system.ini before, one created during the test is deleted rather than left
    // behind empty.
    if (m_hadSystemIni) WriteWholeFile(SystemIniPath(), m_systemIni);
    else ::DeleteFileA(SystemIniPath().c_str());
    SetScreenSaveActiveFlag(m_activeFlag);
}

std::string PictureContents(const std::string& name) { return "picture file " + name + "\n"; }
std::string ToolContents(const std::string& name) { return "MZ tool " + name + " of the test distribution\n"; }
std::string SaverContents() { return "MZ saver program of the test distribution\n"; }

std::string MakeDistribution(const std::string& name, const std::string& listText,
                             const std::vector<std::string>& pictures) {
    const std::string dir = ScratchDir(name);
    // The list is written as given and is not checked against `pictures`, so a test can list names
    // that have no file, or the reverse.
    WriteWholeFile(dir + "\\images.lst", listText);
    WriteWholeFile(dir + "\\" + kInstalledSaverName, SaverContents());
    for (const std::string& picture : pictures) WriteWholeFile(dir + "\\" + picture, PictureContents(picture));
    return dir;
}

std::string CompleteList(const std::vector<std::string>& pictures) {
    std::string text = std::string(kProductTitle) + "\r\n" + kInstalledSaverName + "\r\n" + kPictureFolderName + "\r\n";
    for (const std::string& picture : pictures) text += picture + "\r\n";
    return text;
}

std::vector<std::string> DistributionPictureNames() {
    std::istringstream lines(ReadWholeFile(BinaryPath("setup/images.lst")));
    std::vector<std::string> names;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Counts header lines too, so the fourth line is the first name. A list that cannot be
        // read gives an empty result, which callers catch by checking the count.
        if (++number > 3) names.push_back(line);
    }
    return names;
}

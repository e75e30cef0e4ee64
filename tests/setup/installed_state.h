#pragma once
#include <string>
#include <vector>

// What Setup leaves on the machine, read and reset by the tests.
std::string WindowsDir();
std::string InstalledSaverPath();
std::string PictureFolder();
std::string SystemIniPath();
// Where Setup installs the photo tools: the product's folder under %ProgramFiles%.
std::string ToolsFolder();

// The whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& content);

// HKEY_CURRENT_USER\Control Panel\Desktop "ScreenSaveActive" ("" when missing).
std::string ScreenSaveActiveFlag();
void SetScreenSaveActiveFlag(const std::string& value);
bool ProductKeyExists();

// Removes the installed saver, the picture folder and the tools folder with everything in
// them, and the settings.
void RemoveInstallation();

// Keeps system.ini and the screen-saver flag as they were before a test, and leaves no
// installation behind for the tests that follow.
class MachineStateGuard {
public:
    MachineStateGuard();
    ~MachineStateGuard();
    MachineStateGuard(const MachineStateGuard&) = delete;
    MachineStateGuard& operator=(const MachineStateGuard&) = delete;

    const std::string& SystemIniBefore() const { return m_systemIni; }

private:
    bool m_hadSystemIni;
    std::string m_systemIni;
    std::string m_activeFlag;
};

// A distribution folder made by a test: images.lst with `listText`, a saver file and a
// small picture file for each name in `pictures` (each with its own contents).
std::string MakeDistribution(const std::string& name, const std::string& listText,
                             const std::vector<std::string>& pictures);
// The contents a test gives a tool file (pixtool.exe, a DLL) it puts into a distribution.
std::string ToolContents(const std::string& name);
// The contents MakeDistribution gives the picture `name` and the saver file.
std::string PictureContents(const std::string& name);
std::string SaverContents();
// The list text of a complete distribution: the product's three header lines and `pictures`.
std::string CompleteList(const std::vector<std::string>& pictures);
// The eighteen picture names of the distribution, from the built images.lst.
std::vector<std::string> DistributionPictureNames();

#include "tools/photos/system/saver_profile.h"

#include <cctype>
#include <map>
#include <string>

#include "framework/app.h"
#include "framework/product_identity.h"
#include "saver/settings/file_list_format.h"
#include "saver/settings/registry_profile_store.h"
#include "saver/settings/saver_settings.h"
#include "saver/settings/setting_values.h"
#include "tools/photos/system/list_append.h"
#include "tools/photos/system/monitor_maximum.h"

namespace {
// Remembers every value it reads and writes back only those that changed, so that values
// that were never stored keep following their defaults (MaxWidth stays 8/10 of whatever
// desktop the saver meets).
class ChangedValuesStore : public ProfileStore {
public:
    explicit ChangedValuesStore(ProfileStore& inner) : m_inner(inner) {}
    int GetInt(const char* name, int defaultValue) override { return m_ints[name] = m_inner.GetInt(name, defaultValue); }
    CString GetString(const char* name, const char* defaultValue) override {
        return m_strings[name] = m_inner.GetString(name, defaultValue);
    }
    void WriteInt(const char* name, int value) override {
        if (m_ints.count(name) && m_ints[name] == value) return;
        m_inner.WriteInt(name, value);
    }
    void WriteString(const char* name, const char* value) override {
        if (m_strings.count(name) && m_strings[name] == value) return;
        m_inner.WriteString(name, value);
    }

private:
    ProfileStore& m_inner;
    std::map<std::string, int> m_ints;
    std::map<std::string, CString> m_strings;
};

BOOL CALLBACK AddMonitorSize(HMONITOR monitor, HDC, LPRECT, LPARAM sizes) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoA(monitor, &info))
        reinterpret_cast<std::vector<SIZE>*>(sizes)->push_back(
            SIZE{info.rcMonitor.right - info.rcMonitor.left, info.rcMonitor.bottom - info.rcMonitor.top});
    return TRUE;
}

// The sizes of every monitor, the primary's among them.
std::vector<SIZE> MonitorSizes() {
    std::vector<SIZE> sizes;
    ::EnumDisplayMonitors(nullptr, nullptr, AddMonitorSize, reinterpret_cast<LPARAM>(&sizes));
    return sizes;
}

class SaverProfile {
public:
    SaverProfile() : m_app(kProductTitle), m_registry(m_app), m_store(m_registry) {
        m_app.SetRegistryKey(kCompanyKey);
        LoadSaverSettings(m_settings, m_store, SettingsEnvironment{m_desktop.right, m_desktop.bottom, CString()});
    }
    SaverSettings& Settings() { return m_settings; }
    const RECT& Desktop() const { return m_desktop; }
    void Save() { SaveSaverSettings(m_settings, m_store); }

private:
    static RECT DesktopRect() {
        RECT desktop = {};
        ::GetWindowRect(::GetDesktopWindow(), &desktop);
        return {0, 0, desktop.right - desktop.left, desktop.bottom - desktop.top};
    }

    RECT m_desktop = DesktopRect();
    CWinApp m_app;
    RegistryProfileStore m_registry;
    ChangedValuesStore m_store;
    SaverSettings m_settings;
};
}

SaverDrawing ReadSaverDrawing() {
    SaverProfile profile;
    const SaverSettings& s = profile.Settings();
    const RECT& desktop = profile.Desktop();
    return {LargestMonitorMaximum(s.MaxWidth, s.MaxHeight, SIZE{desktop.right, desktop.bottom}, MonitorSizes()),
            s.BackColor};
}

void AddToSaverList(const std::vector<std::string>& picturePaths) {
    SaverProfile profile;
    SaverSettings& s = profile.Settings();
    AppendUnlisted(s.Files, picturePaths);
    s.FileMode = SOURCE_FILE_LIST;
    profile.Save();
}

namespace {
bool IsFullPath(const std::string& path) {
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
                       path[2] == '\\';
    return drive || (path.size() > 2 && path.compare(0, 2, "\\\\") == 0);
}
}  // namespace

PhotoFolders ReadPhotoFolders() {
    SaverProfile profile;
    const SaverSettings& s = profile.Settings();
    PhotoFolders photos;
    for (const CString& folder : SplitFileList(s.PhotoFolders)) {
        if (folder.IsEmpty()) continue;
        (IsFullPath(folder.str()) ? photos.folders : photos.refused).push_back(folder.str());
    }
    photos.subfolders = s.PhotoSubfolders != 0;
    return photos;
}

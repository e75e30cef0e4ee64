#include "saver/app/picture_saver_app.h"

#include "framework/product_identity.h"
#include "saver/app/run_mode.h"
#include "saver/app/screen_show_wnd.h"
#include "saver/app/windows_version.h"
#include "saver/config/main_dialog.h"
#include "saver/core/picture_order.h"
#include "saver/settings/registry_profile_store.h"
#include "saver/slideshow/current_file_advance.h"

namespace {
constexpr UINT kPersonalMessageString = 59142;

// Opens the section for writing values only. A missing key or value is no error, so the call can
// be repeated on each load.
void DeleteSettingsValue(CWinApp& app, const char* name) {
    const UniqueRegKey appKey(app.GetAppRegistryKey());
    HKEY section = nullptr;
    if (!appKey || ::RegOpenKeyExA(appKey.get(), kSettingsSection, 0, KEY_SET_VALUE, &section) != ERROR_SUCCESS) return;
    const UniqueRegKey owned(section);
    ::RegDeleteValueA(section, name);
}
}  // namespace

CPictureSaverApp::CPictureSaverApp(const SaverModeHandlers& modes) : m_modes(modes) { m_settings.CurrentFile.Empty(); }

CPictureSaverApp::~CPictureSaverApp() = default;

BOOL CPictureSaverApp::InitInstance() {
    Enable3dControlsStatic();
    SetRegistryKey(kCompanyKey);

    std::vector<std::string> args;
    for (int i = 0; i < GetArgCount(); ++i) args.push_back(GetArg(i).str());
    const RunRequest request = DecideRunMode(m_lpCmdLine ? m_lpCmdLine : "", args);

    switch (request.mode) {
    case RunMode::Configure:
        m_modes.configure(*this);
        return FALSE;
    case RunMode::FullScreen:
        if (::FindWindowA(nullptr, kFullScreenTitle)) return FALSE;
        m_pMainWnd = m_modes.createFullScreen(*this);
        if (m_pMainWnd) m_photosWhileRunning.StartSoon(request.mode, m_settings);
        return m_pMainWnd != nullptr;
    case RunMode::PasswordChange:
        if (!IsWindows95()) return TRUE;
        return m_modes.changePassword(request.passwordChangeText.c_str());
    case RunMode::Preview: {
        // The Display control panel always passes its preview window; anything else ends quietly.
        HWND parent = reinterpret_cast<HWND>(request.previewParent);
        if (!parent || !::IsWindow(parent)) return FALSE;
        m_pMainWnd = m_modes.createPreview(*this, parent);
        if (m_pMainWnd) m_photosWhileRunning.StartSoon(request.mode, m_settings);
        return m_pMainWnd != nullptr;
    }
    }
    return FALSE;
}

int CPictureSaverApp::ExitInstance() {
    m_photosWhileRunning.End();
    return CWinApp::ExitInstance();
}

// Returns TRUE whatever the registry held. The screen size and the message text are handed over as
// the environment for the defaults.
BOOL CPictureSaverApp::LoadSettings() {
    CString message;
    message.LoadString(kPersonalMessageString);
    RegistryProfileStore store(*this);
    // The default maximum size is a share of the primary monitor, which on several
    // monitors is smaller than the desktop that spans them all.
    LoadSaverSettings(m_settings, store,
                      SettingsEnvironment{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), message});
    // Megabytes of a folder's listing have no place in the registry; the slideshow keeps
    // it in a file.
    DeleteSettingsValue(*this, kFolderListingValue);
    return TRUE;
}

BOOL CPictureSaverApp::SaveSettings() {
    RegistryProfileStore store(*this);
    SaveSaverSettings(m_settings, store);
    return TRUE;
}

// Writes this one value, so that a picture change does not store the whole record.
void CPictureSaverApp::WriteCurrentFile() {
    WriteProfileString(kSettingsSection, kCurrentFileValue, m_settings.CurrentFile);
}

void CPictureSaverApp::WriteRoundSeed() {
    WriteProfileInt(kSettingsSection, kRoundSeedValue, static_cast<int>(m_settings.RoundSeed));
}

// The scan handle and the folder cache belong to this object and so last from one picture change
// to the next.
BOOL CPictureSaverApp::AdvanceCurrentFile() { return AdvanceToNextPicture(*this, m_hFindScan, m_folderCache); }

BOOL CPictureSaverApp::IsInFileList(const CString& path) const { return ListContains(m_settings.Files, path); }

BOOL CPictureSaverApp::IsPictureName(const CString& name) { return IsPictureFileName(name); }

#include "saver/app/picture_saver_app.h"

#include "saver/app/password_change.h"
#include "saver/app/run_mode.h"
#include "saver/app/screen_show_wnd.h"
#include "saver/config/main_dialog.h"
#include "saver/settings/registry_profile_store.h"
#include "saver/slideshow/show_wnd.h"

namespace {
constexpr char kRegistryKey[] = "Tarvel Software";
constexpr UINT kPersonalMessageString = 59142;
// Title of the full-screen window; a second full-screen start that finds it ends at once.
constexpr char kFullScreenTitle[] = "Pictavo Images";

bool IsWindows95() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    return ::GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}
}

CPictureSaverApp* GetSaverApp() { return static_cast<CPictureSaverApp*>(AfxGetApp()); }

CPictureSaverApp::CPictureSaverApp() { m_settings.CurrentFile.Empty(); }

CPictureSaverApp::~CPictureSaverApp() { delete m_pConfigSheet; }

BOOL CPictureSaverApp::InitInstance() {
    Enable3dControlsStatic();
    SetRegistryKey(kRegistryKey);

    std::vector<std::string> args;
    for (int i = 0; i < GetArgCount(); ++i) args.push_back(GetArg(i).str());
    const RunRequest request = DecideRunMode(m_lpCmdLine ? m_lpCmdLine : "", args);

    switch (request.mode) {
    case RunMode::Configure:
        RunConfiguration();
        return FALSE;
    case RunMode::FullScreen:
        if (::FindWindowA(nullptr, kFullScreenTitle)) return FALSE;
        return RunFullScreen();
    case RunMode::PasswordChange:
        if (!IsWindows95()) return TRUE;
        return RunPasswordChange(request.passwordChangeText.c_str());
    case RunMode::Preview:
        return RunPreview(reinterpret_cast<HWND>(request.previewParent));
    }
    return FALSE;
}

BOOL CPictureSaverApp::RunFullScreen() {
    CScreenShowWnd* window = new CScreenShowWnd();
    window->CreateFullScreen();
    if (!window->m_hWnd) {
        // A window that could not be created never reached PostNcDestroy.
        delete window;
        return FALSE;
    }
    m_pMainWnd = window;
    return TRUE;
}

BOOL CPictureSaverApp::RunPreview(HWND parent) {
    // The Display control panel always passes its preview window; anything else ends quietly.
    if (!parent || !::IsWindow(parent)) return FALSE;
    RECT rect = {};
    ::GetClientRect(parent, &rect);
    CShowWnd* window = new CShowWnd(FALSE);
    if (!window->CreateShowWindow(0, WS_CHILD | WS_VISIBLE, rect, parent, 0, nullptr) || !window->m_hWnd) {
        if (!window->m_hWnd) delete window;
        return FALSE;
    }
    m_pMainWnd = window;
    return TRUE;
}

void CPictureSaverApp::RunConfiguration() {
    m_pConfigSheet = new CMainDialog(nullptr);
    LoadSettings();
    CopySettingsToSheet();
    if (m_pConfigSheet->DoModal() == IDOK) {
        CopySettingsFromSheet();
        SaveSettings();
    }
    delete m_pConfigSheet;
    m_pConfigSheet = nullptr;
}

BOOL CPictureSaverApp::LoadSettings() {
    RECT desktop = {};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    CString message;
    message.LoadString(kPersonalMessageString);
    RegistryProfileStore store(*this);
    LoadSaverSettings(m_settings, store,
                      SettingsEnvironment{desktop.right - desktop.left, desktop.bottom - desktop.top, message});
    return TRUE;
}

BOOL CPictureSaverApp::SaveSettings() {
    RegistryProfileStore store(*this);
    SaveSaverSettings(m_settings, store);
    return TRUE;
}

void CPictureSaverApp::WriteCurrentFile() {
    WriteProfileString(kSettingsSection, kCurrentFileValue, m_settings.CurrentFile);
}

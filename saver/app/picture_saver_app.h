#pragma once
#include <windows.h>
#include "framework/afxwin.h"
#include "saver/settings/saver_settings.h"

class CMainDialog;
class CPictureSaverApp;

// The run modes, wired in by the program's entry module so that the application object
// does not depend on every window and dialog (tests wire in their own).
struct SaverModeHandlers {
    // Runs the configuration sheet to completion.
    void (*configure)(CPictureSaverApp& app);
    // Create the full-screen or the preview window; NULL when it could not be created.
    CWnd* (*createFullScreen)(CPictureSaverApp& app);
    CWnd* (*createPreview)(CPictureSaverApp& app, HWND parent);
    // "/a" on Windows 95: the password change; its result ends the program.
    BOOL (*changePassword)(const char* text);
};

// The saver's application object: reads the screen-saver command line and runs one mode.
class CPictureSaverApp : public CWinApp {
public:
    explicit CPictureSaverApp(const SaverModeHandlers& modes);
    ~CPictureSaverApp() override;

    BOOL InitInstance() override;
    // The hourglass never shows over the slideshow.
    void DoWaitCursor(int) override {}

    // Configuration mode: the sheet, loaded from and saved to the registry.
    void RunConfiguration();

    BOOL LoadSettings();
    BOOL SaveSettings();
    BOOL CopySettingsToSheet();
    BOOL CopySettingsFromSheet();
    // Writes `Current File` alone, as the slideshow does at every move.
    void WriteCurrentFile();

    // Picture sources: move `Current File` on through the list or the folder.
    BOOL AdvanceCurrentFile();
    BOOL IsInFileList(const CString& path) const;
    static BOOL IsPictureName(const CString& name);

    CMainDialog* m_pConfigSheet = nullptr;
    HANDLE m_hFindScan = nullptr;
    SaverSettings m_settings;

private:
    SaverModeHandlers m_modes;
};

CPictureSaverApp* GetSaverApp();

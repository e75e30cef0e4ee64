#pragma once
#include <windows.h>
#include <memory>
#include "framework/afxwin.h"
#include "framework/win_handles.h"
#include "saver/app/photos_while_running.h"
#include "saver/core/folder_cache.h"
#include "saver/settings/saver_settings.h"
#include "saver/slideshow/slideshow_host.h"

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
// It holds the settings record that the slideshow and the configuration pages share.
class CPictureSaverApp : public CWinApp, public SlideshowHost {
public:
    explicit CPictureSaverApp(const SaverModeHandlers& modes);
    ~CPictureSaverApp() override;

    BOOL InitInstance() override;
    // The run's import of new photos ends with the run.
    int ExitInstance() override;
    // The hourglass never shows over the slideshow.
    void DoWaitCursor(int) override {}

    // Configuration mode: the sheet, loaded from and saved to the registry.
    void RunConfiguration();
    BOOL CopySettingsToSheet();
    BOOL CopySettingsFromSheet();

    SaverSettings& Settings() override { return m_settings; }
    BOOL LoadSettings() override;
    BOOL SaveSettings() override;
    void WriteCurrentFile() override;
    void WriteRoundSeed() override;

    // Picture sources: move `Current File` on through the list or the folder.
    BOOL AdvanceCurrentFile() override;
    BOOL IsInFileList(const CString& path) const override;
    static BOOL IsPictureName(const CString& name);

    // The folder scan of AdvanceCurrentFile, open only while it runs; a scan left open
    // here is closed before the next one.
    UniqueFind m_hFindScan;

private:
    SaverModeHandlers m_modes;
    SaverSettings m_settings;
    // The picture folder's listing, kept between changes while the folder stays as it was.
    FolderCache m_folderCache;
    // The import of new photos that a full-screen run starts.
    PhotosWhileRunning m_photosWhileRunning;
    // The configuration sheet while configuration mode runs.
    std::unique_ptr<CMainDialog> m_pConfigSheet;
};

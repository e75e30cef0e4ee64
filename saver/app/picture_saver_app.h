#pragma once
#include <windows.h>
#include "framework/afxwin.h"
#include "saver/settings/saver_settings.h"

class CMainDialog;

// The saver's application object: reads the screen-saver command line and runs one mode.
class CPictureSaverApp : public CWinApp {
public:
    CPictureSaverApp();
    ~CPictureSaverApp() override;

    BOOL InitInstance() override;
    // The hourglass never shows over the slideshow.
    void DoWaitCursor(int) override {}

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
    BOOL RunPreview(HWND parent);
    BOOL RunFullScreen();
};

CPictureSaverApp* GetSaverApp();

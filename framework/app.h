#pragma once
#include <windows.h>
#include "framework/cobject.h"
#include "framework/cstring.h"

class CWnd;

// The program's single application object: command line, registry profile, string
// resources and the message loop. Constructing it makes it the current application.
class CWinApp : public CObject {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Called by the entry point before InitInstance.
    void InitApplication(HINSTANCE instance, char* cmdLine, int cmdShow);

    virtual BOOL InitInstance();
    // Runs the message loop until the main window is destroyed; returns at once without one.
    virtual int Run();
    virtual int ExitInstance();
    virtual void DoWaitCursor(int code);

    BOOL Enable3dControlsStatic() { return TRUE; }

    // Profile values then live under HKEY_CURRENT_USER\Software\<key>\<application title>.
    void SetRegistryKey(const char* key);
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // HKEY_CURRENT_USER\Software\<key>\<application title>, opened or created; NULL on failure.
    HKEY GetAppRegistryKey();

    // Number of command-line arguments including the program name, and one of them.
    int GetArgCount() const;
    CString GetArg(int index) const;

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    char* m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    const char* m_pszAppName = nullptr;
    const char* m_pszRegistryKey = nullptr;
    const char* m_pszProfileName = nullptr;

private:
    CString m_appName;
    CString m_registryKey;
    int m_exitCode = 0;
};

CWinApp* AfxGetApp();

// Message box owned by the active window, captioned with the application's name.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);

#include "setup/setup_app.h"

#include "setup/setup_dlg.h"

CSetupApp theApp;

BOOL CSetupApp::InitInstance() {
    Enable3dControlsStatic();
    CSetupDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // The program ends with its dialog.
    return FALSE;
}

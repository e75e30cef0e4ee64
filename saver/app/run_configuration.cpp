#include "saver/app/picture_saver_app.h"
#include "saver/config/main_dialog.h"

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

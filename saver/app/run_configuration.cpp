/*
 * Runs the settings sheet from creation to release. The sheet must exist before the copy methods
 * are called, because without it they do nothing and still return TRUE.
 */
#include "saver/app/picture_saver_app.h"
#include "saver/config/main_dialog.h"
#include "saver/config/sheet_settings.h"

void CPictureSaverApp::RunConfiguration() {
    m_pConfigSheet = std::make_unique<CMainDialog>(nullptr);
    LoadSettings();
    CopySettingsToSheet();
    if (m_pConfigSheet->DoModal() == IDOK) {
        // The record takes the sheet's values before it is saved; any result but IDOK skips both
        // steps.
        CopySettingsFromSheet();
        SaveSettings();
    }
    m_pConfigSheet.reset();
}

BOOL CPictureSaverApp::CopySettingsToSheet() {
    if (m_pConfigSheet) CopyRecordToSheet(m_settings, *m_pConfigSheet);
    return TRUE;
}

BOOL CPictureSaverApp::CopySettingsFromSheet() {
    if (m_pConfigSheet) CopySheetToRecord(*m_pConfigSheet, m_settings);
    return TRUE;
}

/*
 * Assembles the configuration sheet from its pages and carries out Apply, which moves the values
 * from the pages to the current settings record and from there to storage.
 */
#include "saver/config/main_dialog.h"

#include "saver/config/sheet_settings.h"
#include "saver/resources/resource_ids.h"
#include "saver/settings/settings_record.h"

BEGIN_MESSAGE_MAP(CMainDialog, CPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

CMainDialog::CMainDialog(CWnd* parent) : CPropertySheet(IDS_APP_TITLE, parent, 0) {
    AddPage(&m_pageFiles);
    AddPage(&m_pageImage);
    AddPage(&m_pageTicker);
    AddPage(&m_pageTransitions);
    AddPage(&m_pageBackground);
    AddPage(&m_pageAbout);
}

CMainDialog::~CMainDialog() = default;

void CMainDialog::OnApplyNow() {
    if (!DefaultApply()) return;
    // Cleared only after DefaultApply, because an exchange on the Image page sets its flag again.
    m_pageFiles.SetModified(FALSE);
    m_pageImage.SetModified(FALSE);
    m_pageAbout.SetModified(FALSE);
    SettingsRecord* record = CurrentSettingsRecord();
    // Must precede SaveSettings, or the previous values would be saved.
    CopySheetToRecord(*this, record->Settings());
    record->SaveSettings();
}

#include "saver/config/main_dialog.h"

#include "saver/app/picture_saver_app.h"
#include "saver/resources/resource_ids.h"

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
    m_pageFiles.SetModified(FALSE);
    m_pageImage.SetModified(FALSE);
    m_pageAbout.SetModified(FALSE);
    CPictureSaverApp* app = GetSaverApp();
    app->CopySettingsFromSheet();
    app->SaveSettings();
}

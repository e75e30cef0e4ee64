#include "setup/setup_dlg.h"

#include "setup/resource_ids.h"

BEGIN_MESSAGE_MAP(CSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_UNINSTALL, OnUninstall)
END_MESSAGE_MAP()

CSetupDlg::CSetupDlg()
    : CDialog(IDD_SETUP), m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_SETUP))) {}

BOOL CSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    return TRUE;
}

void CSetupDlg::OnOK() {
    Install();
    // The dialog closes whatever the install achieved.
    CDialog::OnOK();
}

void CSetupDlg::ShowStatus(const char* text) {
    SetDlgItemText(IDC_STATUS, text);
    // Copying blocks the message loop: paint the new text now.
    ::UpdateWindow(GetDlgItem(IDC_STATUS));
}

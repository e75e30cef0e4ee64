#include "setup/setup_dlg.h"

#include "framework/app.h"
#include "setup/image_list.h"
#include "setup/install_steps.h"
#include "setup/resource_ids.h"
#include "setup/setup_messages.h"

BEGIN_MESSAGE_MAP(CSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_UNINSTALL, OnUninstall)
END_MESSAGE_MAP()

CSetupDlg::CSetupDlg()
    : CDialog(IDD_SETUP), m_hIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_SETUP))) {}

BOOL CSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    // TRUE leaves the initial keyboard focus to the system.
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

void CSetupDlg::Install() {
    // Without a list Setup stops here, before it has changed anything on the system.
    if (ReadImageList() == -1) {
        AfxMessageBox(kMsgListMissing, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CopyFiles();
    WriteFileList();
    ShowStatus(kStatusInstallDone);
    // The box waits for its answer, so the control panel opens only afterwards.
    AfxMessageBox(kMsgInstallDone, MB_OK | MB_ICONEXCLAMATION);
    ActivateSaver();
}

int CSetupDlg::ReadImageList() {
    CString text;
    if (!ReadListFile(&text)) return -1;
    ImageList list = ParseImageList(text);
    m_strProductKey = list.productKey;
    m_strSaverFile = list.saverFile;
    m_strPictureDir = list.pictureDir;
    m_lstPictures = std::move(list.pictures);
    return 0;
}

int CSetupDlg::CopyFiles() {
    const ProgressReport report = [this](const CString& text) { ShowStatus(text); };
    m_strPictureDir = CopyInstallationFiles(m_strSaverFile, m_lstPictures, report);
    m_strToolsFolder = InstallPhotoTools(report);
    return 1;
}

int CSetupDlg::WriteFileList() {
    WriteInitialFileList(m_strProductKey, m_strPictureDir, m_lstPictures);
    WriteToolsFolder(m_strProductKey, m_strToolsFolder);
    return 1;
}

int CSetupDlg::ActivateSaver() {
    MakeActiveSaver(m_strSaverFile);
    return 1;
}

void CSetupDlg::OnUninstall() {
    if (AfxMessageBox(kMsgConfirmRemove, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        AfxMessageBox(kMsgNotRemoved, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    RemoveInstallation();
    ShowStatus(kStatusUninstallDone);
    AfxMessageBox(CString(kMsgRemoved) + "\n\n" + kMsgPhotosKept, MB_OK | MB_ICONEXCLAMATION);
    PostMessage(WM_CLOSE);
}

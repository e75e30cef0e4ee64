#pragma once
#include <vector>

#include "framework/dialog.h"

// The installer's dialog: Continue installs, Uninstall removes, Cancel leaves.
class CSetupDlg : public CDialog {
public:
    CSetupDlg();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void ShowStatus(const char* text);

    void Install();
    // 0 when the list file was read, -1 when it could not be opened.
    int ReadImageList();
    int CopyFiles();
    int WriteFileList();
    int ActivateSaver();
    void OnUninstall();

    std::vector<CString> m_lstPictures;
    CString m_strPictureDir;
    CString m_strProductKey;
    CString m_strSaverFile;
    // Where the photo tools were installed; empty when they were not.
    CString m_strToolsFolder;
    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()
};

#pragma once
#include "framework/afxwin.h"
#include "framework/controls.h"
#include "framework/propsheet.h"
#include "saver/config/file_list_box.h"
#include "saver/config/folder_listing_keeper.h"
#include "saver/config/photo_import_runner.h"

// First page: where the pictures come from and when they change.
class CFilesPropPage : public CPropertyPage {
public:
    CFilesPropPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // OK or Apply: the folder applied in folder mode gets its listing kept for the saver.
    BOOL OnApply() override;
    // Enables and shows the controls that fit the chosen modes.
    void UpdateControls();

    CString m_strFiles;
    CString m_strLastDir;
    CSpinButtonCtrl m_spinChangeTime;
    CFileListBox m_lstFiles;
    int m_nChangeMode = 0;
    DWORD m_dwChangeTime = 0;
    int m_nFileMode = 0;
    CString m_strDirectory;
    int m_nCycleMode = 0;
    int m_nListOrder = 0;
    // "Use My Photos": the photo folders (each followed by "|"), and the two choices.
    CString m_strPhotoFolders;
    int m_bPhotoSubfolders = 1;
    int m_bPhotosWhileRunning = 1;
    CListBox m_lstPhotoFolders;

    DECLARE_MESSAGE_MAP()

protected:
    void OnAddFile();
    void OnRemoveSelected();
    void OnRemoveAll();
    void OnModeClicked();
    void OnOrderClicked();
    void OnSecondsChanged();
    void OnSpinClicked(NMHDR* header, LRESULT* result);
    void OnSelectDirectory();
    void OnAddPhotoFolder();
    void OnRemovePhotoFolder();
    void OnPhotoFolderSelected();
    void OnBringInNow();
    void OnCancelImport();
    void OnShowFailures();
    LRESULT OnImportProgress(WPARAM, LPARAM);

private:
    void MarkChangedAndRefresh();
    void SavePhotoFolders();
    void ShowPhotosStatus();
    void ShowImportEvent(const ImportProgress& event);
    void ShowImportEnd(DWORD exitCode);

    // Bring In Now: the import, what it said so far, and whether the user stopped it.
    PhotoImportRunner m_import;
    std::vector<std::string> m_failureLines;
    BOOL m_importSummarised = FALSE;
    BOOL m_importCancelled = FALSE;
    BOOL m_hasOutcome = FALSE;
    int m_photosMade = 0;

    // Reads the chosen folder while the sheet is in use.
    FolderListingKeeper m_folderListing;
};

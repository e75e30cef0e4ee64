#pragma once
#include <windows.h>
#include <commdlg.h>
#include "framework/cstring.h"
#include "framework/wnd.h"

// The system's Open dialog. The filter is given as "description|pattern|...|" pairs.
// Callers may point m_ofn at buffers of their own before DoModal.
class CFileDialog : public CObject {
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    // IDOK when files were chosen, IDCANCEL on cancel or failure (CommDlgExtendedError tells).
    INT_PTR DoModal();

    OPENFILENAMEA m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;  // the filter with NULs in place of the separators
    char m_szFileName[MAX_PATH] = {};
    char m_szFileTitle[MAX_PATH] = {};
};

// The system's colour dialog, opened at an initial colour.
class CColorDialog : public CObject {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLORA m_cc;

private:
    COLORREF m_customColors[16] = {};
};

// The system's font dialog. Given a font, it opens on it and writes the chosen font
// back into it when the user confirms.
class CFontDialog : public CObject {
public:
    explicit CFontDialog(LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* parent = nullptr);
    INT_PTR DoModal();

    CHOOSEFONTA m_cf;
    LOGFONTA m_lf = {};

private:
    LOGFONTA* m_pTarget;
};

// The shell's folder browser, rooted at the desktop. TRUE with the folder's file-system
// path when the user chose one that has a path; FALSE when cancelled, when the folder
// is virtual or when the shell's allocator is not available.
BOOL BrowseForFolder(HWND owner, const char* title, UINT flags, CString* path);

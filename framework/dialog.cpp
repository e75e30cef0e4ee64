/*
 * Runs a modal dialog from a template and ties its window to a CDialog object. DoModal passes the
 * object as creation parameter, AfxDlgProc subclasses the window with it on WM_INITDIALOG, and
 * button clicks then arrive in OnWndMsg. OnOK closes only once UpdateData has accepted the
 * controls; OnCancel closes without reading them.
 */
#include "framework/dialog.h"

INT_PTR CALLBACK AfxDlgProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
    if (!dialog) return TRUE;
    dialog->SubclassWindow(window);
    return dialog->OnInitDialog();
}

INT_PTR CDialog::DoModal() {
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    return ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), parent, AfxDlgProc,
                             reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() {
    // Lists are filled before UpdateData, so that an exchange can select one of their entries.
    ExecuteDlgInit(m_nIDTemplate);
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The base class goes first, so a handler it finds for either button replaces the default
    // below.
    if (CWnd::OnWndMsg(message, wParam, lParam, result)) return TRUE;
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) { OnOK(); *result = 0; return TRUE; }
        if (LOWORD(wParam) == IDCANCEL) { OnCancel(); *result = 0; return TRUE; }
    }
    return FALSE;
}

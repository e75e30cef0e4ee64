#include "saver/config/import_failures_dialog.h"

#include "saver/resources/config_ids.h"

CImportFailuresDialog::CImportFailuresDialog(const std::vector<std::string>& lines, CWnd* parent)
    : CDialog(IDD_IMPORT_FAILURES, parent), m_lines(lines) {}

BOOL CImportFailuresDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    std::string text;
    for (const std::string& line : m_lines) text += line + "\r\n";
    HWND edit = GetDlgItem(IDC_FAILURE_LINES);
    // An edit holds 32 KB unless told otherwise; the lines of thousands of photos need more.
    ::SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    ::SetWindowTextA(edit, text.c_str());
    return TRUE;
}

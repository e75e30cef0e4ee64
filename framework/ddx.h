#pragma once
#include <windows.h>

class CWnd;

// State of one data exchange between a window's controls and its members.
class CDataExchange {
public:
    // Thrown by Fail() and caught by CWnd::UpdateData; never leaves the framework.
    struct Failure {};

    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // Remembers the control being exchanged so a failed validation can give it the focus.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Ends the exchange: focus (and, for an edit, the selection) goes to the last control.
    [[noreturn]] void Fail();
    // The control most recently prepared; validations that follow an exchange act on it.
    HWND LastControl() const { return m_hWndLastControl; }

private:
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

#pragma once
#include "framework/wnd.h"

// A dialog made from a template resource. Modal through DoModal; OK and Cancel buttons
// reach OnOK and OnCancel unless the map binds them.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(INT_PTR result);
    // Fills the dialog's lists from the initialisation data stored under its template
    // number (resource type 240); TRUE when there was none or it was well formed.
    BOOL ExecuteDlgInit(UINT templateId);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// Dialog procedure of dialogs made by this layer: binds the object on WM_INITDIALOG and
// leaves every other message to the subclassed window procedure.
INT_PTR CALLBACK AfxDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

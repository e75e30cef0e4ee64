#pragma once
#include <windows.h>
#include <commctrl.h>
#include <vector>
#include "framework/dialog.h"

class CPropertySheet;

// One page of a property sheet, made from a dialog template whose caption is the tab's.
// The sheet creates its window when the page is first shown; from then on the page
// exchanges its data on activation, on leaving it and on apply.
class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId);

    // Enables (TRUE) or clears this page's claim on the sheet's Apply button.
    void SetModified(BOOL changed = TRUE);
    // The sheet this page belongs to, once its window exists.
    CPropertySheet* GetSheet() const;

    // Activation: the first time the controls were filled by OnInitDialog; later
    // activations fill them again from the members.
    virtual BOOL OnSetActive();
    // Leaving the page, OK or Apply: read back and validate; FALSE keeps the page.
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    // Pages do not end the sheet themselves.
    void OnOK() override;
    void OnCancel() override;

    PROPSHEETPAGEA m_psp;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    BOOL m_bFirstSetActive = TRUE;
};

// A tabbed sheet of pages with OK, Cancel and Apply, run modally by the common controls.
class CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // Pages appear as tabs in the order they are added; the sheet does not own them.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    // IDOK when the sheet was closed with OK, IDCANCEL otherwise, -1 when it could not open.
    INT_PTR DoModal();

    // Called by a page that has accepted an apply (from OK or Apply).
    void OnPageApplied() { m_bPagesApplied = TRUE; }

protected:
    // The standard processing of the command being handled (OK or Apply): validates the
    // current page and applies every page; FALSE when the current page refused.
    BOOL DefaultApply();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;

private:
    std::vector<CPropertyPage*> m_pages;
    BOOL m_bPagesApplied = FALSE;
    INT_PTR m_nModalResult = IDCANCEL;
};

// Command id of the sheet's Apply button.
constexpr UINT ID_APPLY_NOW = 0x3021;

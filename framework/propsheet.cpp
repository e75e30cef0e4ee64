/*
 * Runs tabbed sheets through PropertySheetA and binds the windows it creates to CPropertySheet and
 * CPropertyPage objects. DoModal hands over the pages' m_psp structures; SheetCallback then
 * subclasses the sheet's window, and PropPageProc each page's window when it is created. From
 * there on the sheet's notifications reach CPropertyPage::OnWndMsg, which turns them into calls
 * such as OnSetActive and OnApply. A page that accepts an apply tells the sheet through
 * OnPageApplied, and DefaultApply uses that to decide whether OK becomes the result of DoModal.
 */
#include "framework/propsheet.h"

namespace {
// The sheet whose window PropertySheetA is creating; bound in the sheet's callback.
thread_local CPropertySheet* g_pSheetInit = nullptr;

// The callback receives the window but no object pointer, so the object comes from g_pSheetInit.
// That is cleared once used, and being per thread it cannot mix up sheets opened on different
// threads.
int CALLBACK SheetCallback(HWND window, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED && g_pSheetInit) {
        g_pSheetInit->SubclassWindow(window);
        g_pSheetInit = nullptr;
    }
    return 0;
}

// Pages are created by the sheet with their PROPSHEETPAGE as the creation parameter;
// its lParam carries the page object.
INT_PTR CALLBACK PropPageProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    const PROPSHEETPAGEA* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
    CPropertyPage* page = sheetPage ? reinterpret_cast<CPropertyPage*>(sheetPage->lParam) : nullptr;
    if (!page) return TRUE;
    page->SubclassWindow(window);
    return page->OnInitDialog();
}
}

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId), m_psp() {
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = ::GetModuleHandleA(nullptr);
    m_psp.pszTemplate = MAKEINTRESOURCEA(templateId);
    m_psp.pfnDlgProc = PropPageProc;
    // Windows gets the object's address, so a page must stay in place and alive until the sheet
    // has closed.
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
}

void CPropertyPage::SetModified(BOOL changed) {
    // The sheet is the parent of the page's window, so before that window exists the call has no
    // effect.
    HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (!sheet) return;
    ::SendMessageA(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

CPropertySheet* CPropertyPage::GetSheet() const {
    // The cast relies on the parent window being bound to a CPropertySheet, which SheetCallback
    // does.
    return m_hWnd ? static_cast<CPropertySheet*>(FromHandlePermanent(::GetParent(m_hWnd))) : nullptr;
}

BOOL CPropertyPage::OnSetActive() {
    // OnInitDialog has just filled the controls, so the first activation skips UpdateData.
    if (m_bFirstSetActive) {
        m_bFirstSetActive = FALSE;
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    // Nothing is read back here: Windows sends PSN_KILLACTIVE to the active page before PSN_APPLY,
    // so OnKillActive has already updated the members. OnOK is the hook where a derived page
    // stores them.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        const UINT code = header ? header->code : 0;
        LRESULT answer = 0;
        bool handled = true;
        switch (code) {
        // An answer of 0 accepts the activation and -1 refuses it.
        case PSN_SETACTIVE: answer = OnSetActive() ? 0 : -1; break;
        // Windows expects TRUE to stay on the page, the reverse of what OnKillActive returns.
        case PSN_KILLACTIVE: answer = !OnKillActive(); break;
        case PSN_APPLY:
            if (OnApply()) {
                if (CPropertySheet* sheet = GetSheet()) sheet->OnPageApplied();
                answer = PSNRET_NOERROR;
            } else {
                answer = PSNRET_INVALID_NOCHANGEPAGE;
            }
            break;
        case PSN_RESET: OnReset(); break;
        // FALSE lets the cancel go ahead.
        case PSN_QUERYCANCEL: answer = FALSE; break;
        default: handled = false;
        }
        // Windows reads a dialog's answer to WM_NOTIFY from DWLP_MSGRESULT, so it is stored there
        // as well as in *result. Codes not handled above go on to the base class.
        if (handled) {
            ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, answer);
            *result = answer;
            return TRUE;
        }
    }
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_nStartPage(selectPage) {
    m_strCaption.LoadString(captionId);
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (page) m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    if (!m_hWnd) return nullptr;
    HWND current = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    // Pages that have not been shown yet have no window and are passed over.
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd && page->m_hWnd == current) return page;
    return nullptr;
}

INT_PTR CPropertySheet::DoModal() {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    // The header needs the pages as one array. The copies still carry each page's address in
    // lParam, and the vector has to last until PropertySheetA returns.
    std::vector<PROPSHEETPAGEA> pages;
    for (CPropertyPage* page : m_pages) pages.push_back(page->m_psp);

    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof(header);
    // PSH_PROPSHEETPAGE makes Windows read ppsp, and without PSH_USECALLBACK SheetCallback would
    // not run and the sheet would stay unbound.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOCONTEXTHELP;
    header.hwndParent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    header.hInstance = ::GetModuleHandleA(nullptr);
    header.pszCaption = m_strCaption;
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = m_nStartPage;
    header.ppsp = pages.data();
    header.pfnCallback = SheetCallback;

    // Closing in any way other than an accepted OK leaves this value in place.
    m_nModalResult = IDCANCEL;
    g_pSheetInit = this;
    const INT_PTR shown = ::PropertySheetA(&header);
    // Still set if no window was created, so it is cleared here to keep it from binding to a later
    // sheet.
    g_pSheetInit = nullptr;
    return shown < 0 ? -1 : m_nModalResult;
}

BOOL CPropertySheet::DefaultApply() {
    // Cleared first, because the pages call OnPageApplied while Default is running. If the active
    // page refuses to be left, no PSN_APPLY follows and the flag stays FALSE.
    m_bPagesApplied = FALSE;
    Default();
    return m_bPagesApplied;
}

BOOL CPropertySheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Only OK is caught here; other commands, Apply among them, take the base class's path and do
    // not change the modal result.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
        // OK closes the sheet only when the pages accepted the apply.
        if (DefaultApply()) m_nModalResult = IDOK;
        *result = 0;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

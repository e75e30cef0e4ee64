/*
 * Each dialog object fills its Win32 structure in the constructor and hands it to the system in
 * DoModal, so settings changed in between take effect. The structures point into buffers of the
 * same object, which must therefore stay alive until the dialog closes. BrowseForFolder keeps no
 * state: it turns the item list chosen in the shell into a path.
 */
#include "framework/common_dialogs.h"

#include <shlobj.h>

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_ofn(), m_bOpenFileDialog(openFileDialog), m_strFilter(filter) {
    // The common dialog wants each part NUL-terminated and the list ended by an empty part.
    for (int i = 0; i < m_strFilter.GetLength(); ++i)
        if (m_strFilter[i] == '|') m_strFilter.SetAt(i, '\0');
    // A filter without a closing bar works too: "Text|*.txt" ends in this NUL plus the terminator
    // of c_str().
    if (!m_strFilter.IsEmpty()) m_strFilter += '\0';
    if (fileName) lstrcpynA(m_szFileName, fileName, MAX_PATH);

    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.hInstance = ::GetModuleHandleA(nullptr);
    // This pointer stays valid only while m_strFilter is left unchanged.
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : m_strFilter.str().c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.lpstrDefExt = defaultExtension;
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
    const BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_cc() {
    for (COLORREF& custom : m_customColors) custom = RGB(255, 255, 255);
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = m_customColors;
    // Without CC_RGBINIT the dialog ignores rgbResult as its starting colour.
    m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() { return ::ChooseColorA(&m_cc) ? IDOK : IDCANCEL; }

// The dialog edits the copy in m_lf, so cancelling leaves the caller's font untouched. The
// caller's font must outlive DoModal.
CFontDialog::CFontDialog(LOGFONTA* initial, DWORD flags, CWnd* parent) : m_cf(), m_pTarget(initial) {
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
    if (initial) {
        m_lf = *initial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

INT_PTR CFontDialog::DoModal() {
    if (!::ChooseFontA(&m_cf)) return IDCANCEL;
    if (m_pTarget) *m_pTarget = m_lf;
    return IDOK;
}

BOOL BrowseForFolder(HWND owner, const char* title, UINT flags, CString* path) {
    IMalloc* allocator = nullptr;
    if (FAILED(::SHGetMalloc(&allocator)) || !allocator) return FALSE;
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info = {};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = flags;
    BOOL found = FALSE;
    if (LPITEMIDLIST chosen = ::SHBrowseForFolderA(&info)) {
        char folder[MAX_PATH] = {};
        // Fails for virtual folders; *path then keeps its old value.
        if (::SHGetPathFromIDListA(chosen, folder)) {
            *path = folder;
            found = TRUE;
        }
        // The item list belongs to this function and has to be freed before the allocator is
        // released.
        allocator->Free(chosen);
    }
    allocator->Release();
    return found;
}

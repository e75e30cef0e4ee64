/*
 * Binds C++ objects to Win32 windows and turns window messages into calls of their handlers. The
 * link is the object pointer in the window's GWLP_USERDATA slot, with m_hWnd pointing back. A
 * message enters AfxWndProc, which finds or binds the object, then passes through WindowProc and
 * OnWndMsg to the message maps, and falls back to DefWindowProc when nothing handles it. The
 * binding is undone at WM_NCDESTROY, or earlier if the object goes first.
 */
#include "framework/wnd.h"

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "framework/app.h"
#include "framework/ddx.h"

namespace {
// The object whose window CreateEx is creating; it is bound on the first message, which
// may arrive before WM_NCCREATE (WM_GETMINMAXINFO for top-level windows).
thread_local CWnd* g_pWndInit = nullptr;
// The window whose UpdateData runs: the notifications its controls send while their
// contents are being set or read are not handlers' business.
thread_local HWND g_hWndLockoutNotify = nullptr;
}

CWnd::~CWnd() {
    if (m_hWnd) {
        // The object goes before its window: stop routing messages to it.
        HWND window = m_hWnd;
        // A subclassed window gets its former procedure back. A window of a class registered here
        // keeps AfxWndProc, which passes messages to DefWindowProcA once the slot is empty.
        if (m_pfnSuper && m_pfnSuper != ::DefWindowProcA) UnsubclassWindow();
        else ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        m_hWnd = nullptr;
    }
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    // With no base map, this table ends the walk in DispatchThroughMap.
    static const AFX_MSGMAP messageMap = {nullptr, entries};
    return &messageMap;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd::FromHandlePermanent(HWND window) {
    if (!window) return nullptr;
    return reinterpret_cast<CWnd*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

void CWnd::Attach(HWND window) {
    m_hWnd = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu, LPVOID param) {
    CWnd* previous = g_pWndInit;
    g_pWndInit = this;
    // While this is set, OnNcDestroyed skips PostNcDestroy, so an override that deletes the object
    // cannot run before the statements after CreateWindowExA write to its members.
    m_bCreating = true;
    HWND window = ::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height,
                                    parent, menu, ::GetModuleHandleA(nullptr), param);
    m_bCreating = false;
    // AfxWndProc clears g_pWndInit when it claims the object, so null here means the window was
    // bound during creation.
    const bool boundByProc = g_pWndInit == nullptr;
    g_pWndInit = previous;
    if (!window) {
        m_hWnd = nullptr;
        return FALSE;
    }
    // A window of a system class never reached AfxWndProc: route it by subclassing.
    if (!boundByProc && !m_hWnd) SubclassWindow(window);
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (!window || m_hWnd) return FALSE;
    // Attach comes before the procedure is swapped: AfxWndProc hands messages of a window without
    // an object to DefWindowProcA, which would bypass the control's own procedure.
    Attach(window);
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    HWND window = m_hWnd;
    if (!window) return nullptr;
    if (m_pfnSuper) ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control's behaviour lives in its former procedure; DefWindowProcA alone would
    // lose its drawing and input.
    if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Uses the message as it arrived, so changes a handler made to its own parameters have no
    // effect here.
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

namespace {
bool EntryMatches(const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    if (entry.nMessage != message) return false;
    if (message == WM_COMMAND) {
        // For wParam 0x030003E9 the code is 0x0300 and the id 1001, so an entry with that code and
        // the id range 1001 to 1001 matches.
        const UINT code = HIWORD(wParam), id = LOWORD(wParam);
        return entry.nCode == code && id >= entry.nID && id <= entry.nLastID;
    }
    if (message == WM_REFLECT_BASE + WM_COMMAND) return entry.nCode == HIWORD(wParam);
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        return header && entry.nCode == header->code && header->idFrom >= entry.nID &&
               header->idFrom <= entry.nLastID;
    }
    return true;
}

BOOL DispatchThroughMap(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Walks from the most derived class towards CWnd and stops at the first match, so a derived
    // entry hides a base entry for the same message. A handler may destroy wnd, so nothing may
    // touch it after the thunk returns.
    for (const AFX_MSGMAP* map = wnd->GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage; ++entry) {
            if (!EntryMatches(*entry, message, wParam, lParam)) continue;
            *result = entry->pfn(wnd, wParam, lParam);
            return TRUE;
        }
    }
    return FALSE;
}
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Tested before reflection, so during UpdateData neither the control's object nor this
    // window's map sees the notification. Menu commands carry a zero lParam and still pass.
    if (message == WM_COMMAND && lParam && m_hWnd && m_hWnd == g_hWndLockoutNotify) {
        *result = 0;
        return TRUE;
    }
    if (message == WM_COMMAND && lParam) {
        CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        if (control && control != this && control->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    }
    return DispatchThroughMap(this, message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_COMMAND) return FALSE;
    return DispatchThroughMap(this, WM_REFLECT_BASE + WM_COMMAND, wParam, lParam, result);
}

void CWnd::PostNcDestroy() {}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    // Saved because one exchange can run inside another; resetting to null at the end would lift
    // the outer window's lockout too early.
    const HWND previousLockout = g_hWndLockoutNotify;
    g_hWndLockoutNotify = m_hWnd;
    BOOL exchanged = TRUE;
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failure&) {
        exchanged = FALSE;
    }
    g_hWndLockoutNotify = previousLockout;
    return exchanged;
}

// Runs after the handlers have seen WM_NCDESTROY. PostNcDestroy has to stay the last step because
// an override may delete the object.
void CWnd::OnNcDestroyed() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    if (m_pfnSuper && m_pfnSuper != ::DefWindowProcA) {
        UnsubclassWindow();
    } else {
        ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
        m_hWnd = nullptr;
    }
    // A window destroyed while CreateEx runs leaves its object to the caller.
    if (!m_bCreating) PostNcDestroy();
}

CString CWnd::GetDlgItemText(int id) const {
    HWND item = ::GetDlgItem(m_hWnd, id);
    CString text;
    const int length = item ? ::GetWindowTextLengthA(item) : 0;
    ::GetDlgItemTextA(m_hWnd, id, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

CString CWnd::GetWindowText() const {
    CString text;
    const int length = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

// A result of -1 for WM_CREATE makes CreateWindowExA destroy the window and return null.
int CWnd::OnCreate(LPCREATESTRUCTA) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(window);
    if (!wnd && g_pWndInit) {
        wnd = g_pWndInit;
        // Cleared at once so that another window created by a handler during this creation does
        // not claim the same object.
        g_pWndInit = nullptr;
        wnd->Attach(window);
        wnd->m_pfnSuper = nullptr;
    }
    if (!wnd) return ::DefWindowProcA(window, message, wParam, lParam);

    // A handler can cause further messages to the same window; restoring the outer one keeps a
    // later Default() call on the right message.
    const CWnd::CurrentMessage saved = wnd->m_current;
    wnd->m_current = {message, wParam, lParam};
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        wnd->OnNcDestroyed();  // may delete the object
    } else if (CWnd::FromHandlePermanent(window) == wnd) {
        // Only while still bound: a handler may have destroyed the window and its object.
        wnd->m_current = saved;
    }
    return result;
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    // Map nodes do not move and nothing is erased, so name pointers already returned stay valid as
    // classes are added.
    static std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, std::string> registered;
    const auto key = std::make_tuple(classStyle, cursor, background, icon);
    auto found = registered.find(key);
    if (found != registered.end()) return found->second.c_str();

    char name[96];
    std::snprintf(name, sizeof(name), "PixWnd:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                  static_cast<void*>(background), static_cast<void*>(icon));
    WNDCLASSA wc = {};
    wc.style = classStyle;
    wc.lpfnWndProc = AfxWndProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    // A failure is not stored, so the next call with the same arguments tries again.
    if (!::RegisterClassA(&wc)) return nullptr;
    return registered.emplace(key, name).first->second.c_str();
}

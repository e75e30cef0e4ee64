#pragma once
#include <windows.h>
#include <commctrl.h>
#include "framework/wnd.h"

// Wrappers of the standard and common controls of dialogs. Each object is bound to its
// control by DDX_Control (or SubclassDlgItem) and only forwards to the control's messages.

class CListBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
    int AddString(const char* text) { return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int DeleteString(UINT index) { return static_cast<int>(Send(LB_DELETESTRING, index)); }
    int GetTextLen(int index) const { return static_cast<int>(Send(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
    // The whole text of an entry; empty for an index out of range.
    CString GetText(int index) const;
    // The first entry at or after `start + 1` whose text begins with `prefix`, ignoring case;
    // -1 searches from the top. LB_ERR when there is none.
    int FindString(int start, const char* prefix) const {
        return static_cast<int>(Send(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
    }
    int GetSelCount() const { return static_cast<int>(Send(LB_GETSELCOUNT)); }
    int GetSelItems(int maxItems, int* items) const {
        return static_cast<int>(Send(LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(items)));
    }
    void SetHorizontalExtent(int extent) { Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent)); }

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
};

class CComboBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    int AddString(const char* text) { return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    int GetLBTextLen(int index) const { return static_cast<int>(Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index))); }
    // The text of a list item; empty for an index out of range.
    CString GetLBText(int index) const;
    // Selects the first item at or after `start + 1` whose text begins with `prefix`,
    // ignoring case; CB_ERR (and no selection) when there is none.
    int SelectString(int start, const char* prefix) {
        return static_cast<int>(Send(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
    }

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
};

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper) { ::SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE) {
        ::SendMessageA(m_hWnd, TBM_SETRANGEMIN, FALSE, minimum);
        ::SendMessageA(m_hWnd, TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), maximum);
    }
    void SetTicFreq(int frequency) { ::SendMessageA(m_hWnd, TBM_SETTICFREQ, static_cast<WPARAM>(frequency), 0); }
    int GetPos() const { return static_cast<int>(::SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)); }
    // The control keeps the position within its range.
    void SetPos(int position) { ::SendMessageA(m_hWnd, TBM_SETPOS, TRUE, position); }
};

#pragma once
#include <windows.h>
#include <commctrl.h>
#include "framework/wnd.h"

// Wrappers of the standard and common controls of dialogs. Each object is bound to its
// control by DDX_Control (or SubclassDlgItem) and only forwards to the control's messages.

class CButton : public CWnd {
public:
    int GetCheck() const { return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int check) { ::SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }
};

class CListBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
    int AddString(const char* text) { return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int DeleteString(UINT index) { return static_cast<int>(Send(LB_DELETESTRING, index)); }
    void ResetContent() { Send(LB_RESETCONTENT); }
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
    int SetSel(int index, BOOL select = TRUE) { return static_cast<int>(Send(LB_SETSEL, static_cast<WPARAM>(select), index)); }
    int GetSel(int index) const { return static_cast<int>(Send(LB_GETSEL, static_cast<WPARAM>(index))); }
    void SetHorizontalExtent(int extent) { Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent)); }
    int GetHorizontalExtent() const { return static_cast<int>(Send(LB_GETHORIZONTALEXTENT)); }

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
    int SetCurSel(int index) { return static_cast<int>(Send(CB_SETCURSEL, static_cast<WPARAM>(index))); }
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
    void GetRange(int& lower, int& upper) const {
        ::SendMessageA(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE) {
        ::SendMessageA(m_hWnd, TBM_SETRANGEMIN, FALSE, minimum);
        ::SendMessageA(m_hWnd, TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), maximum);
    }
    int GetRangeMin() const { return static_cast<int>(::SendMessageA(m_hWnd, TBM_GETRANGEMIN, 0, 0)); }
    int GetRangeMax() const { return static_cast<int>(::SendMessageA(m_hWnd, TBM_GETRANGEMAX, 0, 0)); }
    void SetTicFreq(int frequency) { ::SendMessageA(m_hWnd, TBM_SETTICFREQ, static_cast<WPARAM>(frequency), 0); }
    int GetPos() const { return static_cast<int>(::SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)); }
    // The control keeps the position within its range.
    void SetPos(int position) { ::SendMessageA(m_hWnd, TBM_SETPOS, TRUE, position); }
};

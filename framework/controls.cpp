/*
 * Reads an entry in two steps, asking the control for the length first so the buffer fits; an
 * error is a negative length and gives an empty string.
 */
#include "framework/controls.h"

CString CListBox::GetText(int index) const {
    const int length = GetTextLen(index);
    if (length < 0) return CString();
    CString text;
    Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBuffer(length)));
    text.ReleaseBuffer();
    return text;
}

CString CComboBox::GetLBText(int index) const {
    const int length = GetLBTextLen(index);
    if (length < 0) return CString();
    CString text;
    Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBuffer(length)));
    text.ReleaseBuffer();
    return text;
}

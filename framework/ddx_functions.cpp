/*
 * Moves single values between dialog controls and variables in the direction given by
 * m_bSaveAndValidate, and checks them when they are read back. An exchange looks up its control
 * through the CDataExchange, and DDV_MaxChars later takes that control from LastControl, so it has
 * to follow the DDX call for the same control. Failures go through FailWith, which shows a message
 * and leaves through CDataExchange::Fail instead of returning. Parsing and message building need
 * no window and work on plain strings.
 */
#include "framework/ddx_functions.h"

#include <cstdio>

#include "framework/app.h"
#include "framework/wnd.h"

namespace {
constexpr char kParseInteger[] = "Please enter an integer.";
constexpr char kParseUnsigned[] = "Please enter a positive integer.";
constexpr char kRange[] = "Please enter an integer between %1 and %2.";
constexpr char kTooLong[] = "Please enter no more than %1 characters.";

// Callers put no return after this call, so they depend on Fail not coming back. The message box
// has to come first, because nothing after Fail would run.
[[noreturn]] void FailWith(CDataExchange* pDX, const CString& message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return text;
}

// Digits up to the first non-digit; FALSE without digits or above `limit`.
BOOL ParseDigits(const char*& text, unsigned long long limit, unsigned long long* value) {
    // A sign is no digit, so "-5" and "+5" both end here. On success text, taken by reference, is
    // left on the first non-digit for the caller to examine.
    if (*text < '0' || *text > '9') return FALSE;
    unsigned long long number = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        number = number * 10 + static_cast<unsigned>(*text - '0');
        // Testing after each digit keeps the number from wrapping: with a limit of 4294967295,
        // "4294967296" is refused at its last digit and longer input never gets further.
        if (number > limit) return FALSE;
    }
    *value = number;
    return TRUE;
}

void ExchangeUnsigned(CDataExchange* pDX, int id, DWORD& value) {
    HWND edit = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        // The largest DWORD has ten digits, so 16 bytes leave room for the NUL.
        char text[16];
        std::snprintf(text, sizeof(text), "%lu", value);
        ::SetWindowTextA(edit, text);
        return;
    }
    // Parsing goes into a local, so a refused text leaves value as it was. A missing edit counts
    // as a failure when reading back.
    DWORD parsed = 0;
    if (!edit || !ParseUnsignedText(pDX->m_pDlgWnd->GetDlgItemText(id), &parsed)) FailWith(pDX, kParseUnsigned);
    value = parsed;
}

// The format must suit Number, because both bounds are printed with it; a DWORD takes "%lu".
template <class Number>
void CheckRange(CDataExchange* pDX, Number value, Number minimum, Number maximum, const char* format) {
    // Both bounds are allowed values: with 1 to 60, 1 and 60 pass while 0 and 61 fail.
    if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    char low[32], high[32];
    std::snprintf(low, sizeof(low), format, minimum);
    std::snprintf(high, sizeof(high), format, maximum);
    FailWith(pDX, FormatMessageArguments(kRange, low, high));
}
}

BOOL ParseUnsignedText(const char* text, DWORD* value) {
    if (!text) return FALSE;
    text = SkipBlanks(text);
    unsigned long long number = 0;
    if (!ParseDigits(text, 0xFFFFFFFFull, &number)) return FALSE;
    // Only blanks may follow the digits: " 12 " gives 12, while "12a" and "1 2" are refused
    // without touching *value.
    if (*SkipBlanks(text) != '\0') return FALSE;
    *value = static_cast<DWORD>(number);
    return TRUE;
}

CString FormatMessageArguments(const char* pattern, const char* first, const char* second) {
    CString result;
    // One pass over the pattern, so a "%2" inside an argument is not expanded again. "between %1
    // and %2" with "1" and "60" becomes "between 1 and 60"; a null argument adds nothing, and any
    // other percent sign is copied as it stands.
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            const char* argument = p[1] == '1' ? first : second;
            result += argument ? argument : "";
            // Moves onto the digit, and the loop's own step then moves past it.
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // The exchange runs again on later transfers, so a control that already has its window must
    // not be subclassed a second time.
    if (control.m_hWnd) return;
    control.SubclassWindow(pDX->PrepareCtrl(id));
}

void DDX_Radio(CDataExchange* pDX, int id, int& index) {
    HWND button = pDX->PrepareCtrl(id);
    if (!button) return;
    // Stays -1 unless the walk below meets a checked button.
    if (pDX->m_bSaveAndValidate) index = -1;
    int position = 0;
    // The body runs before the style test because the first button normally carries WS_GROUP
    // itself; testing it first would end the walk at once. If the third button is checked, index
    // becomes 2.
    do {
        const LRESULT code = ::SendMessageA(button, WM_GETDLGCODE, 0, 0);
        // A control that does not report itself as a radio button ends the group, even without the
        // group style.
        if (!(code & DLGC_RADIOBUTTON)) break;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) index = position;
        } else {
            ::SendMessageA(button, BM_SETCHECK, position == index ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++position;
        button = ::GetWindow(button, GW_HWNDNEXT);
    } while (button && !(::GetWindowLongA(button, GWL_STYLE) & WS_GROUP));
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    HWND box = pDX->PrepareCtrl(id);
    if (!box) return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(box, BM_GETCHECK, 0, 0));
    } else {
        // Any value but 0 is on; only a three-state box shows 2 as indeterminate.
        const LONG type = ::GetWindowLongA(box, GWL_STYLE) & BS_TYPEMASK;
        const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
        // So 5 is shown as checked and would be read back as 1, and so is 2 on a two-state box.
        const WPARAM state = value == 0 ? BST_UNCHECKED
                             : value == BST_INDETERMINATE && threeState ? BST_INDETERMINATE
                                                                        : BST_CHECKED;
        ::SendMessageA(box, BM_SETCHECK, state, 0);
    }
}

void DDX_Text(CDataExchange* pDX, int id, DWORD& value) { ExchangeUnsigned(pDX, id, value); }

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    HWND edit = pDX->PrepareEditCtrl(id);
    if (!edit) return;
    if (pDX->m_bSaveAndValidate) value = pDX->m_pDlgWnd->GetDlgItemText(id);
    else ::SetWindowTextA(edit, value);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    HWND combo = pDX->PrepareCtrl(id);
    if (!combo) return;
    // CB_GETCURSEL answers CB_ERR, which is -1, without a selection, and sending -1 with
    // CB_SETCURSEL clears the selection, so -1 survives both directions.
    if (pDX->m_bSaveAndValidate) index = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    else ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minimum, DWORD maximum) {
    CheckRange(pDX, value, minimum, maximum, "%lu");
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int count) {
    HWND edit = pDX->LastControl();
    if (!pDX->m_bSaveAndValidate) {
        if (edit) ::SendMessageA(edit, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
        return;
    }
    // Exactly count characters still pass. The check is needed besides EM_LIMITTEXT, which
    // restricts what the user types but not text set by the program.
    if (value.GetLength() <= count) return;
    char number[16];
    std::snprintf(number, sizeof(number), "%d", count);
    FailWith(pDX, FormatMessageArguments(kTooLong, number));
}

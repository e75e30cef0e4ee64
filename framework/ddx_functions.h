#pragma once
#include <windows.h>
#include "framework/cstring.h"
#include "framework/ddx.h"

class CWnd;

// Dialog data exchange: each function moves one value between a control of the dialog
// and a member, in the direction of the exchange. Reading back validates; a failure
// shows the standard message, gives the control the focus and ends the exchange.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Radio group starting at `id` (up to the next control with the group style): the index
// of the checked button, -1 when none is.
void DDX_Radio(CDataExchange* pDX, int id, int& index);
// Any value but 0 checks the box; reading back gives 0 or 1 (2 for an indeterminate box).
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, DWORD& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Selection index of a combo box's list; -1 when nothing is selected.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);

// Validations of the value just exchanged; they act only when reading back.
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minimum, DWORD maximum);
// Also limits typing in the edit to `count` characters when the controls are filled.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int count);

// The text rules behind the exchange, apart from any window.
// Decimal digits with optional surrounding blanks, at most 4294967295.
BOOL ParseUnsignedText(const char* text, DWORD* value);
// Puts `first` for "%1" and `second` for "%2" into a message pattern.
CString FormatMessageArguments(const char* pattern, const char* first, const char* second = nullptr);

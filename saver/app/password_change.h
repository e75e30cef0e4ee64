#pragma once
#include <windows.h>

// "/a": shows the system's screen-saver password-change dialog owned by the window whose
// decimal handle starts `text` (the foreground window when there is none). Always FALSE,
// so the program ends.
BOOL RunPasswordChange(const char* text);
// Calls PwdChangePasswordA("SCRSAVE", owner, 0, 0) of MPR.DLL when it is there.
void ChangePassword(HWND owner);
// The decimal digits at the start of `text`; no sign, no blanks; none gives 0.
unsigned long ParseDecimal(const char* text);

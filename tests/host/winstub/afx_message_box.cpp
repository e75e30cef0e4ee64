// The class layer's message box for the host build, where there is no application object
// or window: it goes to the stand-in MessageBoxA, which nobody answers.
#include "framework/app.h"

int AfxMessageBox(const char* text, UINT type, UINT) { return ::MessageBoxA(nullptr, text, nullptr, type); }

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
    CString text;
    text.LoadString(stringId);
    return AfxMessageBox(text, type, helpId);
}

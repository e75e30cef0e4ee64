#pragma once
#include <windows.h>
#include <string>

// Finding and working another program's dialogs and message boxes from outside, as a user
// would: by window title and button text.

// A visible top-level window with this exact title; with `processId` not 0, only that
// process's windows count. With `messageBox`, only a standard message box (a dialog that
// holds the system's message text control) counts, otherwise any window but one.
HWND FindTopLevelWindow(const std::string& title, DWORD processId, bool messageBox);
// Polls for such a window; NULL when none came in time.
HWND WaitForTopLevelWindow(const std::string& title, DWORD processId, bool messageBox, DWORD milliseconds);

// The child button whose text, ignoring the "&" mnemonic markers, equals `text`.
HWND FindButton(HWND parent, const std::string& text);
// Presses an enabled button of `parent` as a click would, without waiting for its handler
// (which may itself open a modal window). FALSE when the button is missing or disabled.
BOOL PressButton(HWND parent, const std::string& text);

std::string WindowText(HWND window);
std::string ControlText(HWND parent, int id);
// The message shown by a standard message box.
std::string MessageBoxText(HWND box);

#pragma once
#include <windows.h>
#include <string>

#include "tests/support/process.h"

// One run of Setup.exe, started with a distribution folder as its working folder and
// driven through its dialog and message boxes as a user would.
class SetupRun {
public:
    explicit SetupRun(const std::string& distributionDir);

    // Setup's dialog, once it is up (NULL when it never came).
    HWND Dialog();
    bool Press(const char* button);
    // Waits for Setup's next message box, remembers its text and the dialog's status line
    // at that moment, and presses `button`. FALSE when no message box came.
    bool Answer(const char* button);
    const std::string& MessageText() const { return m_messageText; }
    const std::string& StatusWhileShown() const { return m_status; }
    bool Ended(DWORD milliseconds = 15000);
    bool IsRunning() const { return m_process.IsRunning(); }

private:
    ChildProcess m_process;
    HWND m_dialog = nullptr;
    std::string m_messageText;
    std::string m_status;
};

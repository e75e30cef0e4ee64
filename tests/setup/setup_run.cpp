#include "tests/setup/setup_run.h"

#include "tests/support/wine_paths.h"
#include "tools/uidriver/ui_windows.h"

namespace {
constexpr DWORD kWindowWait = 15000;
constexpr int kStatusLine = 1000;
}

SetupRun::SetupRun(const std::string& distributionDir) {
    // Setup reads its list from the folder it is started in, which it inherits from here.
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ::SetCurrentDirectoryA(distributionDir.c_str());
    m_process.Start(BinaryPath("setup/Setup.exe"), "");
    ::SetCurrentDirectoryA(previous);
}

HWND SetupRun::Dialog() {
    if (!m_dialog) m_dialog = WaitForTopLevelWindow("Setup", m_process.Id(), false, kWindowWait);
    return m_dialog;
}

bool SetupRun::Press(const char* button) { return Dialog() && PressButton(m_dialog, button); }

bool SetupRun::Answer(const char* button) {
    HWND box = WaitForTopLevelWindow("Setup", m_process.Id(), true, kWindowWait);
    if (!box) return false;
    m_messageText = MessageBoxText(box);
    m_status = m_dialog ? ControlText(m_dialog, kStatusLine) : std::string();
    if (!PressButton(box, button)) return false;
    // The next message box of the same run must not be mistaken for this one.
    const DWORD start = ::GetTickCount();
    while (::IsWindow(box) && ::IsWindowVisible(box) && ::GetTickCount() - start < kWindowWait) ::Sleep(20);
    return true;
}

bool SetupRun::Ended(DWORD milliseconds) { return m_process.Wait(milliseconds); }

#include "tests/support/process.h"

#include "tests/support/wine_paths.h"

ChildProcess::~ChildProcess() {
    if (m_info.hProcess) {
        if (IsRunning()) Terminate();
        ::CloseHandle(m_info.hProcess);
        ::CloseHandle(m_info.hThread);
    }
}

bool ChildProcess::Start(const std::string& program, const std::string& arguments) {
    std::string commandLine = "\"" + program + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    return ::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &m_info) != 0;
}

bool ChildProcess::Wait(DWORD milliseconds, DWORD* exitCode) {
    if (!m_info.hProcess) return false;
    const DWORD deadline = ::GetTickCount() + milliseconds;
    for (;;) {
        // Keep this thread's own windows responsive while waiting.
        const DWORD now = ::GetTickCount();
        const DWORD left = static_cast<LONG>(deadline - now) > 0 ? deadline - now : 0;
        const DWORD result = ::MsgWaitForMultipleObjects(1, &m_info.hProcess, FALSE, left, QS_ALLINPUT);
        if (result == WAIT_OBJECT_0) break;
        if (result != WAIT_OBJECT_0 + 1) return false;
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    if (exitCode) ::GetExitCodeProcess(m_info.hProcess, exitCode);
    return true;
}

bool ChildProcess::IsRunning() const {
    return m_info.hProcess && ::WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

void ChildProcess::Terminate() {
    if (m_info.hProcess) {
        ::TerminateProcess(m_info.hProcess, 99);
        ::WaitForSingleObject(m_info.hProcess, 5000);
    }
}

namespace {
struct WindowSearch {
    DWORD processId;
    bool children;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId) search->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    CollectChild(window, lParam);
    if (search->children) ::EnumChildWindows(window, CollectChild, lParam);
    return TRUE;
}
}

std::vector<HWND> WindowsOfProcess(DWORD processId, bool children) {
    WindowSearch search{processId, children, {}};
    ::EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PumpMessagesFor(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (::GetTickCount() - start < milliseconds);
}

bool WaitUntil(DWORD milliseconds, bool (*predicate)(void*), void* context) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (predicate(context)) return true;
        if (::GetTickCount() - start >= milliseconds) return false;
        PumpMessagesFor(20);
    }
}

std::string SaverProgram() { return BinaryPath("saver/Images.scr"); }

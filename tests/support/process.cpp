/*
 * Runs programs for tests and watches their windows. ChildProcess starts one through LaunchProcess
 * and keeps its handles; Id then leads to its windows through WindowsOfProcess. Waiting goes on in
 * slices that dispatch the calling thread's messages, so handlers of its windows can run inside
 * Wait, PumpMessagesFor and WaitUntil.
 */
#include "tests/support/process.h"

#include "tests/support/wine_paths.h"

ChildProcess::~ChildProcess() {
    if (IsRunning()) Terminate();
}

bool ChildProcess::Start(const std::string& program, const std::string& arguments) {
    ProcessLaunch launch;
    launch.program = program;
    launch.commandLine = CommandLineFor(program, arguments);
    return LaunchProcess(launch, &m_launched);
}

bool ChildProcess::Wait(DWORD milliseconds, DWORD* exitCode) {
    if (!m_launched.process) return false;
    const DWORD deadline = ::GetTickCount() + milliseconds;
    for (;;) {
        // Keep this thread's own windows responsive while waiting.
        const DWORD now = ::GetTickCount();
        // The signed difference stays right when the tick count wraps: a deadline of 5 seen from
        // 0xFFFFFFFB leaves 10 ms. A deadline that has passed gives 0, not a huge wait.
        const DWORD left = static_cast<LONG>(deadline - now) > 0 ? deadline - now : 0;
        const HANDLE process = m_launched.process.get();
        const DWORD result = ::MsgWaitForMultipleObjects(1, &process, FALSE, left, QS_ALLINPUT);
        if (result == WAIT_OBJECT_0) break;
        // With one handle, WAIT_OBJECT_0 + 1 means that messages have arrived. Anything else is a
        // time-out or an error, and the program is left running.
        if (result != WAIT_OBJECT_0 + 1) return false;
        MSG msg;
        // The queue is emptied completely, because the next wait wakes only for new input and not
        // for messages already seen.
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    if (exitCode) ::GetExitCodeProcess(m_launched.process.get(), exitCode);
    return true;
}

bool ChildProcess::IsRunning() const {
    return m_launched.process && ::WaitForSingleObject(m_launched.process.get(), 0) == WAIT_TIMEOUT;
}

// TerminateProcess returns before the process is gone, hence the wait of up to 5 seconds. The
// program's exit code becomes 99.
void ChildProcess::Terminate() {
    if (m_launched.process) {
        ::TerminateProcess(m_launched.process.get(), 99);
        ::WaitForSingleObject(m_launched.process.get(), 5000);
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
    // The top-level window passes the same process check as the children. Children are searched
    // under every top-level window, even another process's, since a window of the wanted process
    // may be embedded there.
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
    // Messages are handled at least once, even for 0 ms. The wait inside is at most 10 ms, so the
    // time is checked regularly without input.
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
        // Checked before the clock, so the predicate gets one try even with 0 ms.
        if (predicate(context)) return true;
        if (::GetTickCount() - start >= milliseconds) return false;
        PumpMessagesFor(20);
    }
}

std::string SaverProgram() { return BinaryPath("saver/Images.scr"); }

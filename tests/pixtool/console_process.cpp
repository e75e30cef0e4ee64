/*
 * Start puts a program into a new console under a job that dies with the object, and
 * AttachedConsole then moves the test process into that console to read its text and feed it
 * input. A process can be attached to one console at a time, so joining gives up the test's own
 * console, and that one is not restored afterwards. The screen and input buffers are opened anew
 * in each call, because their names refer to the console attached at that moment. WaitForExit
 * needs a Start that has succeeded.
 */
#include "tests/pixtool/console_process.h"

#include "tests/support/process_launch.h"

namespace {
// "CONIN$" and "CONOUT$" reach the attached console even when the standard handles are redirected
// to files.
UniqueFile OpenConsoleBuffer(const char* name) {
    return UniqueFile(::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
}

// TRUE marks the event as handled, so the default handler, which would end this process, is not
// reached.
BOOL WINAPI IgnoreControlEvent(DWORD) { return TRUE; }
}

bool ConsoleProcess::Start(const std::string& commandLine, const std::string& outputDir) {
    m_job.reset(::CreateJobObjectA(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!m_job || !::SetInformationJobObject(m_job.get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits)))
        return false;
    ProcessLaunch launch;
    launch.commandLine = commandLine;
    // Suspended until it is in the job, so that nothing it starts escapes the job.
    launch.creationFlags = CREATE_NEW_CONSOLE | CREATE_SUSPENDED;
    // Declared outside the block so that the handles are still open when LaunchProcess runs.
    UniqueFile out, err;
    if (!outputDir.empty()) {
        out = InheritableFile(outputDir + "\\out.txt");
        err = InheritableFile(outputDir + "\\err.txt");
        if (!out || !err) return false;
        launch.redirect = true;
        launch.output = out.get();
        launch.error = err.get();
    }
    LaunchedProcess launched;
    if (!LaunchProcess(launch, &launched)) return false;
    m_process = std::move(launched.process);
    m_id = launched.id;
    // On failure the process is outside the job and still suspended, so closing the job would not
    // end it; it has to be terminated by hand.
    if (!::AssignProcessToJobObject(m_job.get(), m_process.get())) {
        ::TerminateProcess(m_process.get(), 99);
        return false;
    }
    return ::ResumeThread(launched.thread.get()) != static_cast<DWORD>(-1);
}

// Zero milliseconds polls without waiting. A failed wait gives -1 as well, just like a process
// that is still running.
int ConsoleProcess::WaitForExit(DWORD milliseconds) const {
    DWORD status = 0;
    if (::WaitForSingleObject(m_process.get(), milliseconds) != WAIT_OBJECT_0 ||
        !::GetExitCodeProcess(m_process.get(), &status))
        return -1;
    return static_cast<int>(status);
}

AttachedConsole::AttachedConsole(DWORD processId) {
    ::FreeConsole();
    // AttachConsole fails while the caller still has a console, hence the release first; it also
    // fails when the process has already ended.
    m_attached = ::AttachConsole(processId) != FALSE;
    // A handler rather than the process-wide ignore flag, which the programs that this
    // process starts later would inherit.
    if (m_attached) ::SetConsoleCtrlHandler(IgnoreControlEvent, TRUE);
}

AttachedConsole::~AttachedConsole() {
    // The console is left before the handler goes, so this process is at no time attached without
    // it.
    if (!m_attached) return;
    ::FreeConsole();
    ::SetConsoleCtrlHandler(IgnoreControlEvent, FALSE);
}

std::string AttachedConsole::ScreenText() const {
    const UniqueFile output = OpenConsoleBuffer("CONOUT$");
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!output || !::GetConsoleScreenBufferInfo(output.get(), &info)) return std::string();
    std::string text;
    // The cursor row counts from zero and is included: a cursor in row 2 gives three lines.
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        std::string row(static_cast<size_t>(info.dwSize.X), ' ');
        DWORD read = 0;
        if (!::ReadConsoleOutputCharacterA(output.get(), &row[0], info.dwSize.X, COORD{0, y}, &read)) break;
        row.resize(read);
        // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased and an empty line remains.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + "\n";
    }
    return text;
}

bool AttachedConsole::PressKey() const {
    const UniqueFile input = OpenConsoleBuffer("CONIN$");
    INPUT_RECORD records[2] = {};
    for (int i = 0; i < 2; ++i) {
        KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
        records[i].EventType = KEY_EVENT;
        // Record 0 is the press, record 1 the release.
        key.bKeyDown = i == 0;
        key.wRepeatCount = 1;
        key.wVirtualKeyCode = VK_SPACE;
        key.wVirtualScanCode = static_cast<WORD>(::MapVirtualKeyA(VK_SPACE, MAPVK_VK_TO_VSC));
        key.uChar.AsciiChar = ' ';
    }
    DWORD written = 0;
    return input && ::WriteConsoleInputA(input.get(), records, 2, &written) && written == 2;
}

// Group 0 means every process sharing the console, this one included, which is why the constructor
// installs a handler.
bool AttachedConsole::SendCtrlC() const { return ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != FALSE; }

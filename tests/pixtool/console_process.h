#pragma once
#include <windows.h>

#include <string>

#include "framework/win_handles.h"

// A program started in a console window of its own, as Explorer starts a console program.
// It and every process it starts are ended with this object when still running.
class ConsoleProcess {
public:
    // Starts `commandLine`; with `outputDir`, the standard output and error go to "out.txt"
    // and "err.txt" there instead of the console.
    bool Start(const std::string& commandLine, const std::string& outputDir = "");
    // The exit status, or -1 when the process has not ended within `milliseconds`.
    int WaitForExit(DWORD milliseconds) const;
    DWORD Id() const { return m_id; }

private:
    UniqueKernelHandle m_job;
    UniqueKernelHandle m_process;
    DWORD m_id = 0;
};

// This process joined to the console of another (leaving its own, if any) for as long as
// the object lives; Ctrl+C sent to that console is ignored here.
class AttachedConsole {
public:
    explicit AttachedConsole(DWORD processId);
    ~AttachedConsole();
    AttachedConsole(const AttachedConsole&) = delete;
    AttachedConsole& operator=(const AttachedConsole&) = delete;

    bool IsAttached() const { return m_attached; }
    // The console's text, one "\n"-ended line per row up to the cursor, without trailing blanks.
    std::string ScreenText() const;
    // Puts a press and release of the space bar into the console's input.
    bool PressKey() const;
    // Ctrl+C for every process attached to the console, as when typed in its window. (Wine
    // refuses Ctrl+Break for one process group, so Ctrl+C to the whole console it is.)
    bool SendCtrlC() const;

private:
    bool m_attached = false;
};

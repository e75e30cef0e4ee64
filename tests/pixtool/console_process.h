#pragma once
#include <windows.h>

#include <string>

#include "framework/handle.h"

struct KernelHandleTraits {
    static HANDLE Invalid() { return nullptr; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;

// A program started in a console window of its own, as Explorer starts a console program.
// It and every process it starts are ended with this object when still running.
class ConsoleProcess {
public:
    bool Start(const std::string& commandLine);
    // The exit status, or -1 when the process has not ended within `milliseconds`.
    int WaitForExit(DWORD milliseconds) const;
    DWORD Id() const { return m_id; }

private:
    UniqueKernelHandle m_job;
    UniqueKernelHandle m_process;
    DWORD m_id = 0;
};

// This process joined to the console of another (leaving its own, if any) for as long as
// the object lives.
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

private:
    bool m_attached = false;
};

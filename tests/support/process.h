#pragma once
#include <windows.h>
#include <string>
#include <vector>

#include "tests/support/process_launch.h"

// A program started by a test; ended (terminated if still running) when it goes away.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` with the given command line (the program path is put first).
    bool Start(const std::string& program, const std::string& arguments);
    // Waits for the end; false on time-out. `exitCode` receives the status.
    bool Wait(DWORD milliseconds, DWORD* exitCode = nullptr);
    bool IsRunning() const;
    void Terminate();
    DWORD Id() const { return m_launched.id; }

private:
    LaunchedProcess m_launched;
};

// Top-level (and, with `children`, child) windows of a process.
std::vector<HWND> WindowsOfProcess(DWORD processId, bool children = false);
// Polls until `predicate` holds or the time is up.
bool WaitUntil(DWORD milliseconds, bool (*predicate)(void*), void* context);
// Pumps this thread's messages for the given time.
void PumpMessagesFor(DWORD milliseconds);
// The saver program built with the tests.
std::string SaverProgram();

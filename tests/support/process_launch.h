#pragma once
#include <windows.h>

#include <string>

#include "framework/win_handles.h"

// How the tests and the benchmarks start a program.
struct ProcessLaunch {
    // The program file; empty to take it from the command line's first word.
    std::string program;
    std::string commandLine;
    // With `redirect`, the program gets exactly these standard handles (inherited; NULL
    // leaves one unset); without it, it gets its console's as usual.
    bool redirect = false;
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE error = nullptr;
    DWORD creationFlags = 0;
};

struct LaunchedProcess {
    UniqueKernelHandle process;
    UniqueKernelHandle thread;
    DWORD id = 0;
};

// Starts the program; false when it could not be started.
bool LaunchProcess(const ProcessLaunch& launch, LaunchedProcess* launched);
// "\"program\" arguments": a command line that names its program first.
std::string CommandLineFor(const std::string& program, const std::string& arguments);
// A new file, emptied, that a started program can inherit as its standard output or error;
// empty for an empty path.
UniqueFile InheritableFile(const std::string& path);

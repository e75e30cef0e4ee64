#pragma once
#include <windows.h>

#include <string>

// A new file, emptied, that a started program can inherit as its standard output or error;
// nullptr for an empty path.
HANDLE InheritableFile(const std::string& path);

// Runs a program to its end with its standard output and error sent to files (when named); its exit status, or
// -1 when it could not be started or did not end within a minute.
int RunProgram(const std::string& program, const std::string& arguments, const std::string& stdoutPath = "",
               const std::string& stderrPath = "");

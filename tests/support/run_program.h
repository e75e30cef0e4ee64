#pragma once
#include <windows.h>

#include <string>

// Runs a program to its end with its standard output and error sent to files (when named); its exit status, or
// -1 when it could not be started or did not end within a minute.
int RunProgram(const std::string& program, const std::string& arguments, const std::string& stdoutPath = "",
               const std::string& stderrPath = "");

#pragma once
#include <string>

#include "tests/imagelib/fixtures.h"

// Plain libjpeg decode without quantisation: samples top row first.
Bytes DecodeJpegSamples(const std::string& path, int* width, int* height, int* components);

// Runs a program to its end with its standard output sent to a file; its exit status, or
// -1 when it could not be started or did not end within a minute.
int RunProgram(const std::string& program, const std::string& arguments, const std::string& stdoutPath = "",
               const std::string& stderrPath = "");

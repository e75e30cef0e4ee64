#pragma once
#include <string>

// What a run of pixtool.exe printed, with Windows line ends made plain "\n".
struct PixtoolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The text of an output file, with Windows line ends made plain "\n".
std::string PlainText(const std::string& path);

// Runs the built pixtool.exe with `arguments`; its output is caught in files of this run's
// own in the folder "runs" of `dir`.
PixtoolRun RunPixtool(const std::string& dir, const std::string& arguments);
// The same with another copy of pixtool.exe.
PixtoolRun RunPixtoolAt(const std::string& program, const std::string& dir, const std::string& arguments);

#include "tests/pixtool/pixtool_run.h"

#include <windows.h>

#include <algorithm>

#include "tests/support/picture_fixtures.h"
#include "tests/support/run_program.h"
#include "tests/support/wine_paths.h"

std::string PlainText(const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    std::string text(bytes.begin(), bytes.end());
    // Text output on Windows ends lines with CR LF.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

PixtoolRun RunPixtool(const std::string& dir, const std::string& arguments) {
    return RunPixtoolAt(BinaryPath("tools/pixtool.exe"), dir, arguments);
}

PixtoolRun RunPixtoolAt(const std::string& program, const std::string& dir, const std::string& arguments) {
    // Every run writes files of its own. Wine's desktop process, started by the first program
    // that needs the desktop, inherits that program's output files and holds them open while
    // it lives: a later run could not make them afresh, and its output would be an earlier
    // run's.
    static int runs = 0;
    const std::string folder = dir + "\\runs";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string stem = folder + "\\" + std::to_string(++runs);
    PixtoolRun run;
    run.status = RunProgram(program, arguments, stem + ".out.txt", stem + ".err.txt");
    run.out = PlainText(stem + ".out.txt");
    run.err = PlainText(stem + ".err.txt");
    return run;
}

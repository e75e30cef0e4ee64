#include "tests/pixtool/pixtool_run.h"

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
    PixtoolRun run;
    run.status = RunProgram(BinaryPath("tools/pixtool.exe"), arguments, dir + "\\out.txt", dir + "\\err.txt");
    run.out = PlainText(dir + "\\out.txt");
    run.err = PlainText(dir + "\\err.txt");
    return run;
}

// Stands in for a web browser: writes the parameters it was started with (the command
// line after its own name) to "command_line.txt" beside itself, then ends.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {
const char* SkipProgramName(const char* line) {
    if (*line == '"') {
        const char* end = std::strchr(line + 1, '"');
        line = end ? end + 1 : line + std::strlen(line);
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    while (*line == ' ' || *line == '\t') ++line;
    return line;
}
}

int main() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string record = path;
    record = record.substr(0, record.rfind('\\') + 1) + "command_line.txt";
    std::ofstream(record, std::ios::binary) << SkipProgramName(::GetCommandLineA());
    return 0;
}

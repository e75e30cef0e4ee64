// Stands in for the photo tool's import of My Photos. It records how it was started
// ("started.txt" beside itself: the command line after its name, then its priority class),
// holds the one-import-at-a-time mutex as the real import does, and then plays
// "script.txt" beside itself, one command a line:
//   line TEXT     writes TEXT and a line end to its standard output
//   sleep MS      waits
//   hang          waits until it is ended
//   exit CODE     ends with CODE
// Without a script it waits until it is ended.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "saver/core/my_photos.h"

namespace {
std::string Beside(const char* name) {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1) + name;
}

const char* AfterProgramName(const char* line) {
    if (*line == '"') {
        while (*++line && *line != '"') {}
        if (*line) ++line;
    } else {
        while (*line && *line != ' ') ++line;
    }
    while (*line == ' ') ++line;
    return line;
}
}  // namespace

int main() {
    const PhotoImportLock lock;
    {
        std::ofstream started(Beside("started.txt.tmp"), std::ios::binary);
        started << AfterProgramName(::GetCommandLineA()) << "\n" << ::GetPriorityClass(::GetCurrentProcess()) << "\n"
                << (lock.Held() ? "held" : "busy") << "\n";
    }
    ::MoveFileExA(Beside("started.txt.tmp").c_str(), Beside("started.txt").c_str(), MOVEFILE_REPLACE_EXISTING);
    std::ifstream script(Beside("script.txt"));
    if (!script) ::Sleep(INFINITE);
    for (std::string line; std::getline(script, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("line ", 0) == 0) {
            std::fputs((line.substr(5) + "\n").c_str(), stdout);
            std::fflush(stdout);
        } else if (line.rfind("sleep ", 0) == 0) {
            ::Sleep(static_cast<DWORD>(std::atoi(line.c_str() + 6)));
        } else if (line == "hang") {
            ::Sleep(INFINITE);
        } else if (line.rfind("exit ", 0) == 0) {
            return std::atoi(line.c_str() + 5);
        }
    }
    return 0;
}

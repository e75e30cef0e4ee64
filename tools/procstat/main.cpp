// procstat: one line of counts for a running process, for soak runs.
//   procstat [--readings N] PROGRAM-NAME-OR-PROCESS-ID
// prints "gdi=G user=U private_kb=P working_set_kb=W sources=GDI/USER". With several
// readings (100 ms apart) the object counts are the smallest seen, so an object that lives
// only for one drawing step does not count as kept. Exit status 1 when no such process runs.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/procstat/process_stats.h"

namespace {

DWORD ProcessIdOf(const char* target) {
    char* end = nullptr;
    const unsigned long number = std::strtoul(target, &end, 10);
    if (*target && end && *end == '\0') return static_cast<DWORD>(number);
    return FindProcessByName(target);
}

int Usage() {
    std::fprintf(stderr, "usage: procstat [--readings N] PROGRAM-NAME-OR-PROCESS-ID\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int readings = 1;
    int next = 1;
    if (argc == 4 && std::strcmp(argv[1], "--readings") == 0) {
        readings = std::atoi(argv[2]);
        next = 3;
    }
    if (argc != next + 1 || readings < 1 || readings > 100) return Usage();
    const DWORD processId = ProcessIdOf(argv[next]);
    ProcessStats lowest;
    for (int i = 0; i < readings; ++i) {
        if (i > 0) ::Sleep(100);
        ProcessStats stats;
        if (!processId || !SampleProcess(processId, &stats)) {
            std::printf("not running\n");
            return 1;
        }
        if (i == 0 || stats.gdiObjects < lowest.gdiObjects) lowest.gdiObjects = stats.gdiObjects;
        if (i == 0 || stats.userObjects < lowest.userObjects) lowest.userObjects = stats.userObjects;
        lowest.privateBytes = stats.privateBytes;
        lowest.workingSet = stats.workingSet;
        lowest.gdiSource = stats.gdiSource;
        lowest.userSource = stats.userSource;
    }
    std::printf("gdi=%lu user=%lu private_kb=%lu working_set_kb=%lu sources=%s/%s\n",
                static_cast<unsigned long>(lowest.gdiObjects), static_cast<unsigned long>(lowest.userObjects),
                static_cast<unsigned long>(lowest.privateBytes / 1024), static_cast<unsigned long>(lowest.workingSet / 1024),
                lowest.gdiSource, lowest.userSource);
    return 0;
}

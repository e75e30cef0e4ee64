// procstat: one line of counts for a running process, for soak runs.
//   procstat [--readings N] PROGRAM-NAME-OR-PROCESS-ID
// prints "gdi=G user=U private_kb=P working_set_kb=W sources=GDI/USER". With several
// readings (150 ms apart) each object count is the one seen most often (the smaller on a
// tie): the count the process settles at, not one caught in the middle of a drawing step or
// while it briefly holds no picture. Memory is the last reading. Exit status 1 when no such
// process runs.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "tools/procstat/process_stats.h"

namespace {

DWORD ProcessIdOf(const char* target) {
    char* end = nullptr;
    const unsigned long number = std::strtoul(target, &end, 10);
    if (*target && end && *end == '\0') return static_cast<DWORD>(number);
    return FindProcessByName(target);
}

// The value seen most often; the smaller one on a tie.
DWORD MostCommon(const std::map<DWORD, int>& seen) {
    DWORD best = 0;
    int bestCount = 0;
    for (const auto& [value, count] : seen) {
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    }
    return best;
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
    std::map<DWORD, int> gdiSeen, userSeen;
    ProcessStats last;
    for (int i = 0; i < readings; ++i) {
        if (i > 0) ::Sleep(150);
        if (!processId || !SampleProcess(processId, &last)) {
            std::printf("not running\n");
            return 1;
        }
        ++gdiSeen[last.gdiObjects];
        ++userSeen[last.userObjects];
    }
    std::printf("gdi=%lu user=%lu private_kb=%lu working_set_kb=%lu sources=%s/%s\n",
                static_cast<unsigned long>(MostCommon(gdiSeen)), static_cast<unsigned long>(MostCommon(userSeen)),
                static_cast<unsigned long>(last.privateBytes / 1024), static_cast<unsigned long>(last.workingSet / 1024),
                last.gdiSource, last.userSource);
    return 0;
}

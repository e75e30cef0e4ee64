/*
 * Supplies the clock and the program runner that the header's timing templates are used with; a
 * program's run includes its start-up and the wait for its end.
 */
#include "bench/timing.h"

#include <windows.h>

#include "tests/support/process_launch.h"

double NowMilliseconds() {
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    // Converted before multiplying, so the product cannot overflow an integer.
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

bool RunProgram(const std::string& program, const std::string& arguments) {
    // TRUE makes the NUL handle inheritable, so the child can write to it.
    SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, TRUE};
    const UniqueFile nul(::CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &security, OPEN_EXISTING, 0, nullptr));
    ProcessLaunch launch;
    launch.program = program;
    launch.commandLine = CommandLineFor(program, arguments);
    launch.redirect = true;
    launch.output = launch.error = nul.get();
    LaunchedProcess launched;
    if (!LaunchProcess(launch, &launched)) return false;
    ::WaitForSingleObject(launched.process.get(), INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(launched.process.get(), &status);
    return status == 0;
}

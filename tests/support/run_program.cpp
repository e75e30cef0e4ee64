/*
 * Launches a child process with its output streams redirected, waits for it, and folds the outcome
 * into one int.
 */
#include "tests/support/run_program.h"

#include "tests/support/process_launch.h"

int RunProgram(const std::string& program, const std::string& arguments, const std::string& stdoutPath,
               const std::string& stderrPath) {
    const UniqueFile out = InheritableFile(stdoutPath);
    const UniqueFile err = InheritableFile(stderrPath);
    ProcessLaunch launch;
    launch.program = program;
    launch.commandLine = CommandLineFor(program, arguments);
    launch.redirect = true;
    launch.input = ::GetStdHandle(STD_INPUT_HANDLE);
    // When no file handle was obtained, the child shares this process's own stream instead.
    launch.output = out ? out.get() : ::GetStdHandle(STD_OUTPUT_HANDLE);
    launch.error = err ? err.get() : ::GetStdHandle(STD_ERROR_HANDLE);
    LaunchedProcess launched;
    if (!LaunchProcess(launch, &launched)) return -1;
    DWORD status = static_cast<DWORD>(-1);
    // On a timeout the status keeps its initial -1, the same result as a failed launch; the 99
    // goes to the terminated child and is not returned.
    if (::WaitForSingleObject(launched.process.get(), 60000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(launched.process.get(), &status);
    else
        ::TerminateProcess(launched.process.get(), 99);
    return static_cast<int>(status);
}

/*
 * Wraps CreateProcessA for starting programs: CommandLineFor builds the command line,
 * InheritableFile opens an output file to redirect to, and LaunchProcess passes both on and hands
 * the new handles to their owner.
 */
#include "tests/support/process_launch.h"

bool LaunchProcess(const ProcessLaunch& launch, LaunchedProcess* launched) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    if (launch.redirect) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = launch.input;
        startup.hStdOutput = launch.output;
        startup.hStdError = launch.error;
    }
    // A copy, since CreateProcessA wants a buffer it may write to.
    std::string commandLine = launch.commandLine;
    PROCESS_INFORMATION info = {};
    if (!::CreateProcessA(launch.program.empty() ? nullptr : launch.program.c_str(), &commandLine[0], nullptr,
                          nullptr, launch.redirect, launch.creationFlags, nullptr, nullptr, &startup, &info))
        return false;
    // Set only on success; after a failed start `launched` keeps what it held.
    launched->process.reset(info.hProcess);
    launched->thread.reset(info.hThread);
    launched->id = info.dwProcessId;
    return true;
}

std::string CommandLineFor(const std::string& program, const std::string& arguments) {
    // The quotes keep a path with spaces together as the first word.
    std::string commandLine = "\"" + program + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    return commandLine;
}

UniqueFile InheritableFile(const std::string& path) {
    if (path.empty()) return UniqueFile();
    // TRUE makes the handle inheritable; without it a redirected program would get a handle value
    // that means nothing in its own process.
    SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, TRUE};
    return UniqueFile(::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

#include "tests/support/run_program.h"

#include <windows.h>

HANDLE InheritableFile(const std::string& path) {
    if (path.empty()) return nullptr;
    SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, TRUE};
    return ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

int RunProgram(const std::string& program, const std::string& arguments, const std::string& stdoutPath,
               const std::string& stderrPath) {
    std::string commandLine = "\"" + program + "\" " + arguments;
    HANDLE out = InheritableFile(stdoutPath);
    HANDLE err = InheritableFile(stderrPath);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out ? out : ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = err ? err : ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info = {};
    const BOOL started = ::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &info);
    if (out) ::CloseHandle(out);
    if (err) ::CloseHandle(err);
    if (!started) return -1;
    DWORD status = static_cast<DWORD>(-1);
    if (::WaitForSingleObject(info.hProcess, 60000) == WAIT_OBJECT_0) ::GetExitCodeProcess(info.hProcess, &status);
    else ::TerminateProcess(info.hProcess, 99);
    ::CloseHandle(info.hProcess);
    ::CloseHandle(info.hThread);
    return static_cast<int>(status);
}

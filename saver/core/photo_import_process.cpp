#include "saver/core/photo_import_process.h"

namespace {
constexpr DWORD kEndWaitMs = 5000;

// A job that ends every process in it when its last handle closes.
UniqueKernelHandle MakeEndingJob() {
    UniqueKernelHandle job(::CreateJobObjectA(nullptr, nullptr));
    if (!job) return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits)))
        return UniqueKernelHandle();
    return job;
}

// An inheritable handle for the child's standard input, or its output that goes nowhere.
UniqueFile OpenNullDevice(DWORD access) {
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    return UniqueFile(::CreateFileA("NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                    nullptr));
}
}  // namespace

std::string PhotoImportCommandLine(const std::string& tool, PhotoImportProcess::Priority priority) {
    std::string line = "\"" + tool + "\" import --my-photos --progress-lines";
    if (priority == PhotoImportProcess::Priority::Background) line += " --background";
    return line;
}

PhotoImportProcess::~PhotoImportProcess() { Stop(); }

bool PhotoImportProcess::Start(const std::string& tool, Priority priority, bool progressPipe) {
    Stop();
    m_job.reset();
    m_process.reset();
    m_progress.reset();
    // The tool's path is quoted whole; a quote inside it could change what is started.
    if (tool.empty() || tool.find('"') != std::string::npos) return false;
    UniqueKernelHandle job = MakeEndingJob();
    if (!job) return false;
    UniqueFile input = OpenNullDevice(GENERIC_READ);
    UniqueKernelHandle readEnd, writeEnd;
    UniqueFile output;
    if (progressPipe) {
        SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
        HANDLE read = nullptr, write = nullptr;
        if (!::CreatePipe(&read, &write, &inherit, 0)) return false;
        readEnd.reset(read);
        writeEnd.reset(write);
        ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    } else {
        output = OpenNullDevice(GENERIC_WRITE);
    }
    HANDLE childOutput = progressPipe ? writeEnd.get() : output.get();
    if (!input || !childOutput || childOutput == INVALID_HANDLE_VALUE) return false;

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = childOutput;
    startup.hStdError = childOutput;
    std::string commandLine = PhotoImportCommandLine(tool, priority);
    const DWORD priorityClass = priority == Priority::Background ? IDLE_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS;
    PROCESS_INFORMATION process = {};
    // Suspended until it is in the job, so that no moment of it runs outside.
    if (!::CreateProcessA(tool.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                          CREATE_SUSPENDED | CREATE_NO_WINDOW | priorityClass, nullptr, nullptr, &startup, &process))
        return false;
    UniqueKernelHandle thread(process.hThread);
    m_process.reset(process.hProcess);
    if (!::AssignProcessToJobObject(job.get(), process.hProcess)) {
        ::TerminateProcess(process.hProcess, 1);
        m_process.reset();
        return false;
    }
    // Set again once it exists: not every system takes the class from the creation flags.
    ::SetPriorityClass(process.hProcess, priorityClass);
    m_job = std::move(job);
    ::ResumeThread(thread.get());
    // Only the child holds the pipe's write end now: the read end ends when the child does.
    m_progress = std::move(readEnd);
    return true;
}

void PhotoImportProcess::Stop() {
    if (m_job) ::TerminateJobObject(m_job.get(), 1);
    if (m_process) ::WaitForSingleObject(m_process.get(), kEndWaitMs);
}

#include "tools/photos/import/worker_supervisor.h"

#include <cstdio>
#include <map>
#include <set>

#include "saver/core/safe_output.h"

namespace {
constexpr DWORD kControlCExit = 0xC000013A;
constexpr DWORD kBreakpoint = 0x80000003;
// What the C library's abort() ends a process with.
constexpr DWORD kAbortExit = 3;
constexpr DWORD kPollMs = 20;
// A photo that keeps a worker busy this long is taken for one on which a decoder never ends:
// the worker is ended with kTookTooLong as its status. A 50 MP photo takes seconds, also at
// background priority on a busy machine.
#ifdef PIX_TEST_PHOTO_TIME_LIMIT_MS
constexpr ULONGLONG kPhotoTimeLimitMs = PIX_TEST_PHOTO_TIME_LIMIT_MS;
#else
constexpr ULONGLONG kPhotoTimeLimitMs = 10 * 60 * 1000;
#endif

// An inheritable copy of one of this process's handles (its own pseudo-handle included).
HANDLE Inheritable(HANDLE handle) {
    HANDLE copy = nullptr;
    return ::DuplicateHandle(::GetCurrentProcess(), handle, ::GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)
               ? copy
               : nullptr;
}

std::string HexCode(DWORD code) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(code));
    return text;
}
}  // namespace

std::string FaultText(DWORD fault) {
    if (fault == kTookTooLong) return "it took longer than " + std::to_string(kPhotoTimeLimitMs / 1000) + " seconds";
    return "fault " + HexCode(fault);
}

bool IsFaultExit(DWORD exitCode) {
    if (exitCode == kControlCExit) return false;
    return (exitCode & 0xC0000000u) == 0xC0000000u || exitCode == kBreakpoint || exitCode == kAbortExit;
}

WorkerSupervisor::WorkerSupervisor(const std::string& program, const WorkerSettings& settings, const Callbacks& callbacks)
    : m_program(program), m_settings(settings), m_callbacks(callbacks), m_job(::CreateJobObjectA(nullptr, nullptr)) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (m_job && !::SetInformationJobObject(m_job.get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits)))
        m_job.reset();
}

WorkerSupervisor::End WorkerSupervisor::RunWorker(const std::vector<WorkerJob>& jobs, int threads,
                                                  std::vector<size_t>* underWay, DWORD* exitCode,
                                                  std::vector<bool>* finished) {
    finished->assign(jobs.size(), false);
    std::map<size_t, size_t> byIndex;
    for (size_t k = 0; k < jobs.size(); ++k) byIndex[jobs[k].index] = k;

    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE inputRead = nullptr, inputWrite = nullptr, outputRead = nullptr, outputWrite = nullptr;
    if (!::CreatePipe(&inputRead, &inputWrite, &inherit, 0)) return End::Other;
    UniqueKernelHandle childInput(inputRead), toChild(inputWrite);
    if (!::CreatePipe(&outputRead, &outputWrite, &inherit, 0)) return End::Other;
    UniqueKernelHandle fromChild(outputRead), childOutput(outputWrite);
    // The worker inherits only its own ends and this process's handle.
    ::SetHandleInformation(toChild.get(), HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(fromChild.get(), HANDLE_FLAG_INHERIT, 0);
    UniqueKernelHandle parent(Inheritable(::GetCurrentProcess()));
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    UniqueKernelHandle childError(error && error != INVALID_HANDLE_VALUE ? Inheritable(error) : nullptr);

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput.get();
    startup.hStdOutput = childOutput.get();
    startup.hStdError = childError.get();
    std::string commandLine = "\"" + m_program + "\" import-worker " +
                              std::to_string(reinterpret_cast<uintptr_t>(parent.get()));
    PROCESS_INFORMATION started = {};
    if (!::CreateProcessA(m_program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                          &startup, &started))
        return End::Other;
    UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    // Where the system cannot put it in the job (this process in a job that allows no other),
    // the worker still ends with this process: it waits on the handle it inherits.
    if (m_job) ::AssignProcessToJobObject(m_job.get(), process.get());
    ::ResumeThread(thread.get());
    childInput.reset();
    childOutput.reset();
    childError.reset();

    WorkerSettings settings = m_settings;
    settings.jobs = threads;
    std::string input = FormatWorkerSettings(settings) + "\n";
    for (const WorkerJob& job : jobs) input += FormatWorkerJob(job) + "\n";
    // A worker that faults at once stops reading: what it has not read is not sent.
    WriteAll(toChild.get(), input);
    toChild.reset();

    std::map<size_t, ULONGLONG> running;  // since when
    std::map<size_t, std::vector<std::string>> notices;
    std::string pending;
    const auto take = [&](const std::string& line) {
        WorkerReport report;
        if (!ParseWorkerReport(line, &report) || !byIndex.count(report.index)) return;
        if (report.kind == WorkerReport::Kind::Start) running[report.index] = ::GetTickCount64();
        if (report.kind == WorkerReport::Kind::Notice) notices[report.index].push_back(report.text);
        if (report.kind != WorkerReport::Kind::Done) return;
        running.erase(report.index);
        (*finished)[byIndex[report.index]] = true;
        PictureResult result;
        result.outcome = report.outcome;
        result.error = report.text;
        result.notices = std::move(notices[report.index]);
        result.finished = true;
        m_callbacks.done(report.index, result);
    };
    // Read until the worker has ended and its pipe is empty; a pipe end some other process
    // inherited must not keep this waiting after the worker is gone.
    for (bool ended = false;;) {
        DWORD available = 0;
        if (!::PeekNamedPipe(fromChild.get(), nullptr, 0, nullptr, &available, nullptr)) available = 0;
        if (available > 0) {
            std::string chunk(available, '\0');
            DWORD read = 0;
            if (!::ReadFile(fromChild.get(), &chunk[0], available, &read, nullptr)) break;
            pending.append(chunk, 0, read);
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                take(pending.substr(0, end));
            continue;
        }
        if (ended) break;
        ended = ::WaitForSingleObject(process.get(), kPollMs) == WAIT_OBJECT_0;
        const ULONGLONG now = ::GetTickCount64();
        for (const auto& photo : running)
            if (!ended && now - photo.second > kPhotoTimeLimitMs) ::TerminateProcess(process.get(), kTookTooLong);
    }
    underWay->clear();
    for (const auto& photo : running) underWay->push_back(photo.first);
    *exitCode = 0;
    ::GetExitCodeProcess(process.get(), exitCode);
    if (*exitCode == 0) return End::Finished;
    return IsFaultExit(*exitCode) ? End::Faulted : End::Other;
}

bool WorkerSupervisor::Run(const std::vector<WorkerJob>& jobs, std::string* problem) {
    std::vector<WorkerJob> pending = jobs;
    while (!pending.empty() && !m_callbacks.stop()) {
        std::vector<size_t> underWay;
        std::vector<bool> finished;
        DWORD exitCode = 0;
        const End end = RunWorker(pending, m_settings.jobs, &underWay, &exitCode, &finished);
        if (end == End::Finished) return true;
        if (end == End::Other || underWay.empty()) {
            *problem = "the import's worker process ended (exit status " + HexCode(exitCode) + ")";
            return false;
        }
        const std::set<size_t> suspects(underWay.begin(), underWay.end());
        std::vector<WorkerJob> rest, suspected;
        for (size_t k = 0; k < pending.size(); ++k) {
            if (suspects.count(pending[k].index)) suspected.push_back(pending[k]);
            else if (!finished[k]) rest.push_back(pending[k]);
        }
        if (suspected.size() == 1) {
            m_callbacks.crashed(suspected[0].index, exitCode);
        } else {
            // Each alone: the one that ends its worker again is the culprit.
            for (const WorkerJob& job : suspected) {
                if (m_callbacks.stop()) return true;
                std::vector<size_t> alone;
                DWORD code = 0;
                const End single = RunWorker({job}, 1, &alone, &code, &finished);
                if (single == End::Faulted && !alone.empty()) m_callbacks.crashed(job.index, code);
                else if (single != End::Finished) {
                    *problem = "the import's worker process ended (exit status " + HexCode(code) + ")";
                    return false;
                }
            }
        }
        pending = std::move(rest);
    }
    return true;
}

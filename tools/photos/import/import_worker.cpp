#include "tools/photos/import/import_worker.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/win_handles.h"
#include "tools/photos/import/import_workers.h"
#include "tools/photos/import/picture_making.h"
#include "tools/photos/import/worker_protocol.h"

namespace {
std::atomic<bool> g_stop(false);

// A fault no code caught ends the process at once with its code, so that the import sees
// which fault it was; no debugger or error box is started in its place.
LONG WINAPI EndWithTheFault(EXCEPTION_POINTERS* fault) {
    ::TerminateProcess(::GetCurrentProcess(), fault->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

BOOL WINAPI StopOnConsoleEvent(DWORD) {
    g_stop = true;
    return TRUE;
}

// The import that started this process ended, whichever way: so does the worker, at once (each
// picture is written whole or not at all, and the next import goes on from there).
void EndWithParent(HANDLE parent) {
    ::WaitForSingleObject(parent, INFINITE);
    ::TerminateProcess(::GetCurrentProcess(), 0);
}

bool ReadAllInput(std::string* text) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    char buffer[1 << 16];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(input, buffer, sizeof(buffer), &read, nullptr)) return ::GetLastError() == ERROR_BROKEN_PIPE;
        if (read == 0) return true;
        text->append(buffer, read);
    }
}

// One line, in one write, so that lines of several threads never mix and a line written
// before a fault reaches the import.
class ReportPipe {
public:
    void Send(const WorkerReport& report) {
        const std::string line = FormatWorkerReport(report) + "\n";
        std::lock_guard<std::mutex> lock(m_mutex);
        DWORD written = 0;
        ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }

private:
    std::mutex m_mutex;
};
}  // namespace

int RunImportWorker(const std::string& parent) {
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    ::SetUnhandledExceptionFilter(EndWithTheFault);
    ::SetConsoleCtrlHandler(StopOnConsoleEvent, TRUE);
    const HANDLE parentProcess = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::strtoull(parent.c_str(), nullptr, 10)));
    if (parentProcess) std::thread(EndWithParent, parentProcess).detach();

    std::string input;
    if (!ReadAllInput(&input)) return 2;
    std::vector<std::string> lines;
    for (size_t start = 0; start < input.size();) {
        const size_t end = input.find('\n', start);
        lines.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? input.size() : end + 1;
    }
    WorkerSettings settings;
    if (lines.empty() || !ParseWorkerSettings(lines[0], &settings)) return 2;
    std::vector<WorkerJob> jobs(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i)
        if (!ParseWorkerJob(lines[i], &jobs[i - 1])) return 2;

    // Background priority does not pass from the import to the processes it starts.
    if (settings.backgroundPriority) ::SetPriorityClass(::GetCurrentProcess(), PROCESS_MODE_BACKGROUND_BEGIN);
    ReportPipe reports;
    std::vector<PictureWorker> workers(static_cast<size_t>(settings.jobs));
    const PictureRequest base{settings.box, settings.quality, settings.background, "", settings.tileThreads};
    RunOnWorkers(
        jobs.size(), settings.jobs,
        [&](size_t k, int worker) {
            const WorkerJob& job = jobs[k];
            reports.Send(WorkerReport{WorkerReport::Kind::Start, job.index, PictureOutcome::Failed, ""});
            PictureRequest request = base;
            request.record = FormatImportRecord(job.record);
            const PictureResult result =
                MakePicture(job.record.sourcePath, job.picturePath, request, &workers[static_cast<size_t>(worker)]);
            for (const std::string& notice : result.notices)
                reports.Send(WorkerReport{WorkerReport::Kind::Notice, job.index, PictureOutcome::Failed, notice});
            reports.Send(WorkerReport{WorkerReport::Kind::Done, job.index, result.outcome, result.error});
        },
        [](size_t) {}, [] { return g_stop.load(); });
    return 0;
}

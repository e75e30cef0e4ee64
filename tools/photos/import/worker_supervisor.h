#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/win_handles.h"
#include "tools/photos/import/picture_making.h"
#include "tools/photos/import/worker_protocol.h"

// Makes pictures in worker processes (tools/photos/import/import_worker.h), so that a photo on
// which a decoder faults, exhausts the process or never ends stops only a worker: the photos that worker had
// under way are tried again one at a time, each in a worker of its own, and a photo that ends
// its worker again is the culprit. The others go on in a new worker.
class WorkerSupervisor {
public:
    struct Callbacks {
        // A job finished, with its result (on the calling thread, as the worker tells it).
        std::function<void(size_t index, const PictureResult& result)> done;
        // The job's photo ended its worker with `fault`, an exception code.
        std::function<void(size_t index, DWORD fault)> crashed;
        // Checked between workers.
        std::function<bool()> stop;
    };

    // `program` is the program to run as `program import-worker PARENT`.
    WorkerSupervisor(const std::string& program, const WorkerSettings& settings, const Callbacks& callbacks);
    // Runs every job; false, with the reason in `problem`, when a worker could not be started
    // or ended otherwise than by a fault of a photo (the jobs not done are then left).
    bool Run(const std::vector<WorkerJob>& jobs, std::string* problem);

private:
    enum class End { Finished, Faulted, Other };
    End RunWorker(const std::vector<WorkerJob>& jobs, int threads, std::vector<size_t>* underWay, DWORD* exitCode,
                  std::vector<bool>* finished);

    std::string m_program;
    WorkerSettings m_settings;
    Callbacks m_callbacks;
    // Holds every worker: when this process ends, whichever way, the system ends them too.
    UniqueKernelHandle m_job;
};

// The status a worker is ended with when a photo kept it busy too long.
constexpr DWORD kTookTooLong = 0xE0000001;
// What ended a worker on a photo: "fault 0xC0000005", or the time it took.
std::string FaultText(DWORD fault);

// Whether a process's exit status is the code of a fault that ended it (an access violation,
// a stack overflow, a heap corruption, an abort) rather than an end from outside or its own.
bool IsFaultExit(DWORD exitCode);

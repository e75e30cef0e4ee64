#include "tools/photos/import/import_run.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <new>

#include "framework/folder_creation.h"
#include "framework/win_handles.h"
#include "tools/photos/import/import_plan.h"
#include "tools/photos/import/import_workers.h"
#include "tools/photos/import/photo_date.h"
#include "tools/photos/import/picture_names.h"
#include "tools/photos/import/progress_display.h"
#include "tools/photos/making/screen_picture.h"
#include "tools/photos/system/picture_file_io.h"
#include "tools/photos/system/pictures_folder.h"
#include "tools/photos/system/safe_output.h"
#include "tools/photos/system/saver_profile.h"

namespace {
// Set by Ctrl+C or the console closing: the pictures under way are finished (or their
// temporary files removed) and no new one is started.
std::atomic<bool> g_stopRequested(false);
// Set once the pictures made are complete and listed.
HANDLE g_runSettled = nullptr;

BOOL WINAPI RequestStop(DWORD event) {
    g_stopRequested = true;
    // Closing the console, logging off and shutting down end the program as soon as this
    // returns: wait until the run has settled (Windows ends it after its own time-out).
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        ::WaitForSingleObject(g_runSettled, INFINITE);
    return TRUE;
}

// While it lives, the console's stop events ask the run to stop instead of ending the program.
class ConsoleStopHandler {
public:
    ConsoleStopHandler() : m_settled(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        g_runSettled = m_settled.get();
        ::SetConsoleCtrlHandler(RequestStop, TRUE);
    }
    ~ConsoleStopHandler() {
        Settled();
        ::SetConsoleCtrlHandler(RequestStop, FALSE);
        g_runSettled = nullptr;
    }
    ConsoleStopHandler(const ConsoleStopHandler&) = delete;
    ConsoleStopHandler& operator=(const ConsoleStopHandler&) = delete;

    void Settled() { ::SetEvent(m_settled.get()); }

private:
    UniqueKernelHandle m_settled;
};

struct PictureResult {
    PictureOutcome outcome = PictureOutcome::Failed;
    std::string error;
    std::vector<std::string> notices;
    bool finished = false;
};

// What a worker keeps from one picture to the next.
struct Worker {
    std::vector<BYTE> sourceBytes;
    ScreenPictureMaker maker;
    ScreenPicture picture;
};

// Makes one picture and writes it under a temporary name renamed into place when complete.
PictureResult MakeOneOrThrow(const PlannedPicture& planned, const PictureRequest& request, Worker* worker) {
    PictureResult result;
    result.finished = true;
    if (planned.upToDate) {
        result.outcome = PictureOutcome::UpToDate;
        return result;
    }
    if (!ReadWholeFile(planned.source.path, kMaxSourceBytes, &worker->sourceBytes)) {
        result.error = "cannot read the file";
        return result;
    }
    ScreenPicture& picture = worker->picture;
    if (!worker->maker.Make(planned.source.path, worker->sourceBytes, request, &picture, &result.error)) return result;
    result.notices = picture.notices;
    const bool written = WriteSafely(planned.picturePath, [&](const std::string& temporary) {
        return WritePixFile(temporary, picture.jpeg, picture.width, picture.height);
    });
    if (!written) {
        result.error = "cannot write " + planned.picturePath;
        return result;
    }
    result.outcome = PictureOutcome::Made;
    return result;
}

// Memory running out (a large file's bytes, a worker's buffers) fails this one picture; the
// worker lets go of what it held, and the import goes on with the next.
PictureResult MakeOne(const PlannedPicture& planned, const PictureRequest& request, Worker* worker) {
    try {
        return MakeOneOrThrow(planned, request, worker);
    } catch (const std::bad_alloc&) {
        *worker = Worker();
        PictureResult result;
        result.finished = true;
        result.error = "not enough memory to make this picture";
        return result;
    }
}

// The stems the pictures are named after: the sources' own names, or when the photos were
// taken (those that tell it), read on the workers since HEIF files are read whole for it.
std::vector<std::string> PictureStems(const std::vector<SourceFile>& sources, bool taken, int jobs) {
    std::vector<std::string> stems(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) stems[i] = PictureStem(sources[i].path);
    if (!taken) return stems;
    RunOnWorkers(
        sources.size(), jobs,
        [&](size_t i, int) {
            PhotoTime time;
            if (ReadDateTaken(sources[i].path, &time)) stems[i] = TakenStem(time);
        },
        [](size_t) {}, [] { return g_stopRequested.load(); });
    return stems;
}

std::string NameOfPath(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }
}

int RunImport(const ImportOptions& options) {
    const std::string destination = FullPath(options.destination.empty() ? DefaultPictureFolder() : options.destination);
    if (destination.empty()) {
        std::fprintf(stderr, "pixtool: the user's Pictures folder is not known; name a folder with --to\n");
        return 1;
    }
    if (!CreateFolderPath(destination)) {
        std::fprintf(stderr, "pixtool: cannot create the folder %s\n", destination.c_str());
        return 1;
    }
    std::vector<std::string> sourceErrors;
    PassedOverFiles passedOver;
    const std::vector<SourceFile> sources =
        FindSourcePictures(options.sources, options.recursive, destination, &sourceErrors, &passedOver);
    ProgressDisplay progress(static_cast<int>(sources.size()));
    for (const std::string& error : sourceErrors) progress.SourceFailed(error);
    const SaverDrawing drawing = ReadSaverDrawing();
    const int jobs = options.jobs > 0 ? options.jobs : DefaultJobCount();
    PictureRequest request{options.boxGiven ? options.box : drawing.box, options.quality, drawing.background, "",
                           TileThreadsPerWorker(jobs)};
    const std::vector<PlannedPicture> plan =
        PlanImport(sources, PictureStems(sources, options.namesTaken, jobs), destination, request.box, request.quality);

    std::vector<PictureResult> results(plan.size());
    std::vector<Worker> workers(static_cast<size_t>(jobs));
    const std::vector<size_t> order = MakingOrder(plan);
    ConsoleStopHandler stopHandler;
    RunOnWorkers(
        plan.size(), jobs,
        [&](size_t k, int worker) {
            const size_t i = order[k];
            PictureRequest own = request;
            own.record = FormatImportRecord(plan[i].record);
            results[i] = MakeOne(plan[i], own, &workers[static_cast<size_t>(worker)]);
        },
        [&](size_t k) {
            const size_t i = order[k];
            for (const std::string& notice : results[i].notices) progress.Error(plan[i].source.path + ": " + notice);
            if (results[i].outcome == PictureOutcome::Failed)
                progress.Error(plan[i].source.path + ": " + results[i].error);
            progress.PictureDone(plan[i].source.path, NameOfPath(plan[i].picturePath), results[i].outcome);
        },
        [] { return g_stopRequested.load(); });

    std::vector<std::string> listed;
    bool stopped = false;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (results[i].finished && results[i].outcome != PictureOutcome::Failed) listed.push_back(plan[i].picturePath);
        stopped = stopped || !results[i].finished;
    }
    if (options.addToList && !listed.empty()) AddToSaverList(listed);
    stopHandler.Settled();
    progress.Finish(passedOver.SummaryLine());
    if (stopped) {
        progress.Error("stopped before every picture was made");
        return 1;
    }
    return progress.FailedCount() > 0 ? 1 : 0;
}

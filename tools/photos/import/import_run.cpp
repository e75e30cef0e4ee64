#include "tools/photos/import/import_run.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "framework/folder_creation.h"
#include "framework/win_handles.h"
#include "saver/core/my_photos.h"
#include "saver/core/pictures_folder.h"
#include "tools/photos/import/destination_pictures.h"
#include "tools/photos/import/import_plan.h"
#include "tools/photos/import/import_workers.h"
#include "tools/photos/import/kept_record_file.h"
#include "tools/photos/import/photo_date.h"
#include "tools/photos/import/picture_making.h"
#include "tools/photos/import/picture_names.h"
#include "tools/photos/import/progress_display.h"
#include "tools/photos/import/run_upkeep.h"
#include "tools/photos/import/worker_supervisor.h"
#include "tools/photos/making/screen_picture.h"
#include "tools/photos/system/saver_profile.h"

namespace {
constexpr char kAnotherImportText[] = "another photo import is running";
std::string ThisProgram() {
    char path[MAX_PATH * 4] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof(path));
    return length > 0 && length < sizeof(path) ? std::string(path, length) : std::string();
}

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

// The run's settings once My Photos has filled in its own; `refused` gets the photo folders
// of the settings that cannot be imported.
ImportOptions Settled(const ImportOptions& options, std::vector<std::string>* refused) {
    ImportOptions run = options;
    if (!options.myPhotos) return run;
    const PhotoFolders photos = ReadPhotoFolders();
    *refused = photos.refused;
    run.sources = photos.folders;
    run.recursive = photos.subfolders;
    run.destination = MyPhotosPictureFolder();
    run.addToList = false;
    run.removeGone = true;
    return run;
}

}

int RunImport(const ImportOptions& options) {
    ProgressDisplay progress(options.progressLines ? ProgressDisplay::Form::Lines : ProgressDisplay::Form::People);
    std::unique_ptr<PhotoImportLock> lock;
    if (options.myPhotos) {
        lock.reset(new PhotoImportLock());
        if (!lock->Held()) {
            progress.Finish("", kAnotherImportText);
            return kImportExitBusy;
        }
    }
    // Background mode lowers the I/O priority too; it only applies to the process itself.
    if (options.background) ::SetPriorityClass(::GetCurrentProcess(), PROCESS_MODE_BACKGROUND_BEGIN);
    std::vector<std::string> refusedFolders;
    const ImportOptions run = Settled(options, &refusedFolders);
    const std::string destination = FullPath(run.destination.empty() ? ProductPicturesFolder() : run.destination);
    // A run that cannot even begin: one line, the summary's remark for a program.
    const auto cannotBegin = [&](const std::string& why) {
        if (options.progressLines) progress.Finish("", why);
        else std::fprintf(stderr, "pixtool: %s\n", why.c_str());
        return kImportExitFailures;
    };
    if (destination.empty()) return cannotBegin("the user's Pictures folder is not known; name a folder with --to");
    if (!CreateFolderPath(destination)) return cannotBegin("cannot create the folder " + destination);
    KeptRecord kept = run.myPhotos ? LoadKeptRecord(MyPhotosRecordPath()) : KeptRecord();
    DestinationPictures pictures(destination, kept);
    // Only My Photos owns its folder (and holds the lock): a temporary there is a picture whose
    // writing was cut short, never one another import is writing.
    if (run.myPhotos && !run.dryRun)
        for (const std::string& name : pictures.LeftOverTemporaries()) ::DeleteFileA((destination + "\\" + name).c_str());

    std::vector<std::string> excluded = {destination};
    if (run.myPhotos) excluded.push_back(ProductPicturesFolder());
    std::vector<SourceError> sourceErrors;
    PassedOverFiles passedOver;
    SourceScan scan;
    std::vector<SourceFile> sources =
        FindSourcePictures(run.sources, run.recursive, excluded, &sourceErrors, &passedOver, &scan);
    progress.SetTotal(static_cast<int>(sources.size()));
    for (const std::string& folder : refusedFolders) progress.SourceFailed(folder, "not a full path: passed over");
    for (const SourceError& error : sourceErrors) progress.SourceFailed(error.path, error.text);
    if (run.removeGone) RemoveGonePictures(scan, run.recursive, run.myPhotos, run.dryRun, &pictures, &progress);
    std::vector<CrashedPhoto> crashed = std::move(kept.crashed);
    PassOverCrashedPhotos(scan, run.recursive, &sources, &crashed, &progress);

    const SaverDrawing drawing = ReadSaverDrawing();
    const int jobs = run.jobs > 0 ? run.jobs : DefaultJobCount();
    PictureRequest request{run.boxGiven ? run.box : drawing.box, run.quality, drawing.background, ""};
    const std::vector<PlannedPicture> plan =
        PlanImport(sources, PictureStems(sources, run.namesTaken, jobs), &pictures, request.box, request.quality);
    std::vector<size_t> toMake;
    for (const size_t i : MakingOrder(plan))
        if (!plan[i].upToDate) toMake.push_back(i);
    request.tileThreads = TileThreadsPerWorker(jobs, toMake.size());
    if (run.dryRun) {
        progress.Finish("", "dry run: " + std::to_string(toMake.size()) + " of " + std::to_string(plan.size()) +
                                " photos would be made; nothing was changed");
        return kImportExitDone;
    }
    for (const PlannedPicture& planned : plan)
        if (planned.upToDate) progress.PictureDone(planned.source.path, NameOfPath(planned.picturePath), PictureOutcome::UpToDate);
    progress.Found(static_cast<int>(toMake.size()), static_cast<int>(plan.size() - toMake.size()));

    RecordKeeper record(run.myPhotos, &pictures, &crashed);
    std::vector<PictureResult> results(plan.size());
    for (size_t i = 0; i < plan.size(); ++i)
        if (plan[i].upToDate) results[i] = PictureResult{PictureOutcome::UpToDate, "", {}, true};
    ConsoleStopHandler stopHandler;
    const auto finish = [&](size_t i) {
        for (const std::string& notice : results[i].notices) progress.Notice(plan[i].source.path, notice);
        if (results[i].outcome == PictureOutcome::Failed) progress.Failure(plan[i].source.path, results[i].error);
        if (results[i].outcome == PictureOutcome::Made) pictures.Written(NameOfPath(plan[i].picturePath), plan[i].record);
        progress.PictureDone(plan[i].source.path, NameOfPath(plan[i].picturePath), results[i].outcome);
        record.SaveIfDue();
    };
    std::string problem;
    if (run.myPhotos) {
        // In worker processes: a photo that ends one is passed over from now on.
        WorkerSupervisor::Callbacks callbacks;
        callbacks.done = [&](size_t i, const PictureResult& result) {
            results[i] = result;
            finish(i);
        };
        callbacks.crashed = [&](size_t i, DWORD fault) {
            crashed.push_back(CrashedPhoto{plan[i].source.path, plan[i].source.size, plan[i].source.modified});
            results[i] = PictureResult{PictureOutcome::Failed, CrashText(fault), {}, true};
            finish(i);
            record.SaveNow();
        };
        callbacks.stop = [] { return g_stopRequested.load(); };
        std::vector<WorkerJob> workerJobs;
        for (const size_t i : toMake) workerJobs.push_back(WorkerJob{i, plan[i].picturePath, plan[i].record});
        const WorkerSettings settings{request.box, request.quality, request.background, jobs, request.tileThreads,
                                      run.background};
        WorkerSupervisor(ThisProgram(), settings, callbacks).Run(workerJobs, &problem);
    } else {
        std::vector<PictureWorker> workers(static_cast<size_t>(jobs));
        RunOnWorkers(
            toMake.size(), jobs,
            [&](size_t k, int worker) {
                const size_t i = toMake[k];
                PictureRequest own = request;
                own.record = FormatImportRecord(plan[i].record);
                results[i] = MakePicture(plan[i].source.path, plan[i].picturePath, own, &workers[static_cast<size_t>(worker)]);
            },
            [&](size_t k) { finish(toMake[k]); }, [] { return g_stopRequested.load(); });
    }

    std::vector<std::string> listed;
    bool stopped = false;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (results[i].finished && results[i].outcome != PictureOutcome::Failed) listed.push_back(plan[i].picturePath);
        stopped = stopped || !results[i].finished;
    }
    if (run.addToList && !listed.empty()) AddToSaverList(listed);
    record.SaveNow();
    stopHandler.Settled();
    const std::string remark = !problem.empty() ? problem : stopped ? "stopped before every picture was made" : "";
    progress.Finish(passedOver.SummaryLine(), remark);
    return stopped || progress.FailedCount() > 0 ? kImportExitFailures : kImportExitDone;
}


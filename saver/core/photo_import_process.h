#pragma once
#include <windows.h>

#include <string>

#include "framework/win_handles.h"

// One run of the photo import of My Photos (`pixtool import --my-photos`), as the saver and
// its settings start it. The import is a process of its own, so that a photo that crashes
// or exhausts a decoder ends only that process; it runs in a job object that ends it when
// its owner lets go of it, or when the owner's process ends in any way. Ending it at any
// moment is safe: the import writes each picture whole.
class PhotoImportProcess {
public:
    enum class Priority { Normal, Background };

    PhotoImportProcess() = default;
    // Ends the import if it still runs.
    ~PhotoImportProcess();
    PhotoImportProcess(const PhotoImportProcess&) = delete;
    PhotoImportProcess& operator=(const PhotoImportProcess&) = delete;

    // Starts `tool` (after ending an import started before). A background import runs at idle priority with background I/O; with
    // `progressPipe` its progress lines can be read from ProgressPipe(), else they go nowhere.
    // False when the process could not be started.
    bool Start(const std::string& tool, Priority priority, bool progressPipe);
    // The read end of the progress lines; NULL without a pipe. It reports the end of the file
    // once the import has ended.
    HANDLE ProgressPipe() const { return m_progress.get(); }
    // The import's process, to wait for; NULL before a start.
    HANDLE Process() const { return m_process.get(); }
    // Ends the import now and waits until it has gone; its pipe stays open to be read to
    // its end.
    void Stop();

private:
    UniqueKernelHandle m_job;
    UniqueKernelHandle m_process;
    UniqueKernelHandle m_progress;
};

// The command line that starts `tool` for an import of My Photos.
std::string PhotoImportCommandLine(const std::string& tool, PhotoImportProcess::Priority priority);

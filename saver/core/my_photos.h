#pragma once
#include <windows.h>

#include <string>

#include "framework/win_handles.h"

// "Use My Photos": the pictures `pixtool import --my-photos` makes from the photo folders of
// the saver's settings, and what the settings and the saver need to know of that import.

// Where the import puts the pictures made from the photo folders: "My Photos" in the
// product's folder under the user's Pictures. Empty without a Pictures folder.
std::string MyPhotosPictureFolder();
// The import's record of the pictures it made there, and its status file; both lie in the
// picture folder (hidden), so that they stay with the pictures they describe.
std::string MyPhotosRecordPath();
std::string MyPhotosStatusPath();

struct MyPhotosStatus {
    bool known = false;       // false before the first import, or when the file is unreadable
    unsigned pictures = 0;    // pictures My Photos shows
    std::string lastImport;   // when photos were last brought in, as the user's short date and time
};
// Reads the status file alone: as fast for 50 000 pictures as for none.
MyPhotosStatus ReadMyPhotosStatus();
// Writes the status file (under a temporary name, then put in place); the import calls it
// each time it has saved its record.
bool WriteMyPhotosStatus(unsigned pictures);

// At most one photo import at a time on the computer (the settings' and the saver's alike):
// the import holds this mutex for as long as it runs.
constexpr char kPhotoImportMutexName[] = "Global\\Tarvel Software Pictavo Velorin photo import";
// True while an import holds the mutex.
bool PhotoImportRunning();

// Holds the mutex from construction while `Held()`; let go when destroyed (or when the
// process ends, whichever way).
class PhotoImportLock {
public:
    PhotoImportLock();
    ~PhotoImportLock();
    PhotoImportLock(const PhotoImportLock&) = delete;
    PhotoImportLock& operator=(const PhotoImportLock&) = delete;
    bool Held() const { return m_held; }

private:
    UniqueKernelHandle m_mutex;
    bool m_held = false;
};

// The exit statuses of `pixtool import`: every photo made or up to date; some failed (or the
// run was stopped); the command line was not understood; another import was running.
constexpr int kImportExitDone = 0;
constexpr int kImportExitFailures = 1;
constexpr int kImportExitUsage = 2;
constexpr int kImportExitBusy = 3;

#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tools/photos/import/destination_pictures.h"
#include "tools/photos/import/gone_photos.h"
#include "tools/photos/import/kept_record.h"
#include "tools/photos/import/progress_display.h"
#include "tools/photos/import/source_files.h"

// What an import does beside making pictures: the pictures of gone photos removed, the photos
// that ended a worker passed over, and, for My Photos, the record kept beside the pictures.

// Removes the pictures the import made whose photos are gone (`outOfScopeIsGone`: also those
// of photos no longer under the folders the scan was given, as for My Photos); never one whose
// photo lies behind a folder that could not be listed, and never a file the import did not
// make. A dry run only tells them.
void RemoveGonePictures(const SourceScan& scan, bool recursive, bool outOfScopeIsGone, bool dryRun,
                        DestinationPictures* pictures, ProgressDisplay* progress);

// Takes out of `sources` the photos on which the import's worker died before, unchanged since,
// each told with its line as a failure; `crashed` keeps those, and those behind a folder the
// scan could not list (they are still passed over when it comes back).
void PassOverCrashedPhotos(const SourceScan& scan, bool recursive, std::vector<SourceFile>* sources,
                           std::vector<CrashedPhoto>* crashed, ProgressDisplay* progress);

// The line of a photo that ended the worker process making it with `fault`.
std::string CrashText(DWORD fault);

// Keeps the record beside the pictures, and the status the settings show, for My Photos.
class RecordKeeper {
public:
    // Inactive, it keeps nothing.
    RecordKeeper(bool active, DestinationPictures* pictures, const std::vector<CrashedPhoto>* crashed);
    void SaveNow();
    // Now and then while pictures are made, so that a run ended from outside loses little.
    void SaveIfDue();

private:
    static constexpr ULONGLONG kSaveEveryMs = 5000;
    bool m_active;
    DestinationPictures* m_pictures;
    const std::vector<CrashedPhoto>* m_crashed;
    ULONGLONG m_saved;
};

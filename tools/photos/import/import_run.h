#pragma once
#include <string>
#include <vector>

#include "saver/core/picture_geometry.h"

// A `pixtool import` run as the command line asks for it.
struct ImportOptions {
    std::vector<std::string> sources;
    std::string destination;        // empty: the default folder in the user's Pictures
    bool boxGiven = false;
    PictureSize box = {0, 0};       // used when boxGiven; otherwise the saver's drawing size
    int quality = 90;
    int jobs = 0;                   // 0: one worker per processor
    bool recursive = false;
    bool addToList = true;
    bool namesTaken = false;        // name pictures after when the photo was taken
    // The photo folders of the saver's settings into the My Photos folder, one such import at
    // a time, with the pictures of photos that are gone removed; `sources`, `destination`,
    // `recursive` and `addToList` are then those of the settings.
    bool myPhotos = false;
    bool progressLines = false;     // the events of saver/core/import_progress.h on stdout
    bool background = false;        // idle priority and background I/O
    bool removeGone = false;        // remove the pictures of photos that are gone
    bool dryRun = false;            // only tell what would be removed and made
};

// Makes the sources' pictures, shows progress and a summary, and lists the pictures for
// the saver. The exit status is one of saver/core/my_photos.h: 0 when every picture was made
// or up to date, 1 otherwise, 3 when another My Photos import runs.
int RunImport(const ImportOptions& options);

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
};

// Makes the sources' pictures, shows progress and a summary, and lists the pictures for
// the saver. The exit status: 0 when every picture was made or up to date, 1 otherwise.
int RunImport(const ImportOptions& options);

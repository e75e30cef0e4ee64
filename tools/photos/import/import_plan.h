#pragma once
#include <string>
#include <vector>

#include "tools/photos/import/destination_pictures.h"
#include "tools/photos/import/import_record.h"
#include "tools/photos/import/source_files.h"

// One source's place in a run: where its picture goes and whether it is already there.
struct PlannedPicture {
    SourceFile source;
    ImportRecord record;      // what the picture records about how it was made
    std::string picturePath;  // full path in the destination folder
    bool upToDate = false;
};

// Names every source's picture in the destination folder after its stem (one for each
// source) and finds those already up to date. A name is never given to a source when its file
// there is another source's picture, something else than an imported picture, or a source of
// the run itself.
std::vector<PlannedPicture> PlanImport(const std::vector<SourceFile>& sources, const std::vector<std::string>& stems,
                                       DestinationPictures* destination, PictureSize box, int quality);

// The order to make the plan's pictures in: the largest sources first, so that no worker
// is still busy with a large one at the end while the others wait; ties in plan order.
std::vector<size_t> MakingOrder(const std::vector<PlannedPicture>& plan);

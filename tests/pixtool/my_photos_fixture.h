#pragma once
#include <string>
#include <vector>

#include "saver/core/import_progress.h"
#include "tests/pixtool/import_fixture.h"

// An import of the saver's photo folders: "photos" of the scratch folder is the one photo
// folder; the My Photos picture folder is emptied before and after.
class MyPhotosTest : public ImportTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void EmptyPictureFolder();
    void SetPhotoFolders(const std::vector<std::string>& folders);
    PixtoolRun ImportMyPhotos(const std::string& more = "") {
        return Import("--my-photos --progress-lines " + more);
    }
    // The picture files of My Photos, sorted (the record and status are hidden files beside them).
    std::vector<std::string> Pictures() const;

    std::string myPhotos;
};

// Every line of a run's output as its event; a line that is not one fails the test.
std::vector<ImportProgress> ProgressEvents(const std::string& out);
// The run's last event, which must be its summary.
ImportProgress SummaryOf(const PixtoolRun& run);

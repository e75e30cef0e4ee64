#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tools/photos/import/progress_text.h"
#include "tools/photos/making/screen_picture.h"

// What became of one photo's picture.
struct PictureResult {
    PictureOutcome outcome = PictureOutcome::Failed;
    std::string error;
    std::vector<std::string> notices;
    bool finished = false;
};

// What a worker keeps from one picture to the next.
struct PictureWorker {
    std::vector<BYTE> sourceBytes;
    ScreenPictureMaker maker;
    ScreenPicture picture;
};

// Makes the picture of the photo `sourcePath` as `request` says and writes it to `picturePath`
// under a temporary name renamed into place when complete. Memory running out fails this one
// picture; the worker then lets go of what it held.
PictureResult MakePicture(const std::string& sourcePath, const std::string& picturePath, const PictureRequest& request,
                          PictureWorker* worker);

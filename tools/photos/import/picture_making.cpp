#include "tools/photos/import/picture_making.h"

#include <algorithm>
#include <new>

#include "tools/photos/system/picture_file_io.h"
#include "saver/core/safe_output.h"

namespace {
#ifdef PIX_TEST_CRASH_MARKER
// Only in the tests' own build of the program: a photo that holds one marker ends the process
// as a decoder's fault would, one that holds the other keeps it busy as a decoder that never
// ends would, so that the import's handling of such photos can be tried.
bool Holds(const std::vector<BYTE>& bytes, const std::string& marker) {
    return std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()) != bytes.end();
}

void FailOnMarkers(const std::vector<BYTE>& bytes) {
    if (Holds(bytes, PIX_TEST_CRASH_MARKER)) *static_cast<volatile int*>(nullptr) = 0;
    while (Holds(bytes, PIX_TEST_HANG_MARKER)) ::Sleep(1000);
}
#endif

PictureResult MakeOrThrow(const std::string& sourcePath, const std::string& picturePath, const PictureRequest& request,
                          PictureWorker* worker) {
    PictureResult result;
    result.finished = true;
    if (!ReadWholeFile(sourcePath, kMaxSourceBytes, &worker->sourceBytes)) {
        result.error = "cannot read the file";
        return result;
    }
#ifdef PIX_TEST_CRASH_MARKER
    FailOnMarkers(worker->sourceBytes);
#endif
    ScreenPicture& picture = worker->picture;
    if (!worker->maker.Make(sourcePath, worker->sourceBytes, request, &picture, &result.error)) return result;
    result.notices = picture.notices;
    const bool written = WriteSafely(picturePath, [&](const std::string& temporary) {
        return WritePixFile(temporary, picture.jpeg, picture.width, picture.height);
    });
    if (!written) {
        result.error = "cannot write " + picturePath;
        return result;
    }
    result.outcome = PictureOutcome::Made;
    return result;
}
}  // namespace

PictureResult MakePicture(const std::string& sourcePath, const std::string& picturePath, const PictureRequest& request,
                          PictureWorker* worker) {
    try {
        return MakeOrThrow(sourcePath, picturePath, request, worker);
    } catch (const std::bad_alloc&) {
        *worker = PictureWorker();
        PictureResult result;
        result.finished = true;
        result.error = "not enough memory to make this picture";
        return result;
    }
}

#include "tests/pixtool/my_photos_fixture.h"

#include <windows.h>

#include <algorithm>

#include "framework/folder_creation.h"
#include "saver/core/my_photos.h"
#include "tests/support/registry_fixture.h"

void MyPhotosTest::SetUp() {
    ImportTest::SetUp();
    myPhotos = MyPhotosPictureFolder();
    ASSERT_FALSE(myPhotos.empty());
    EmptyPictureFolder();
    SetPhotoFolders({photos});
}

void MyPhotosTest::TearDown() {
    EmptyPictureFolder();
    ImportTest::TearDown();
}

void MyPhotosTest::EmptyPictureFolder() {
    WIN32_FIND_DATAA found;
    const HANDLE find = ::FindFirstFileA((myPhotos + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ::DeleteFileA((myPhotos + "\\" + found.cFileName).c_str());
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
}

void MyPhotosTest::SetPhotoFolders(const std::vector<std::string>& folders) {
    std::string value;
    for (const std::string& folder : folders) value += folder + "|";
    WriteSaverString("Photo Folders", value);
}

std::vector<std::string> MyPhotosTest::Pictures() const {
    std::vector<std::string> names;
    for (const std::string& name : FileNamesIn(myPhotos))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pix") == 0) names.push_back(name);
    return names;
}

std::vector<ImportProgress> ProgressEvents(const std::string& out) {
    std::vector<ImportProgress> events;
    for (size_t start = 0; start < out.size();) {
        const size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        ImportProgress event;
        EXPECT_TRUE(ParseImportProgress(line, &event)) << "not a progress line: " << line;
        events.push_back(event);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return events;
}

ImportProgress SummaryOf(const PixtoolRun& run) {
    const std::vector<ImportProgress> events = ProgressEvents(run.out);
    EXPECT_FALSE(events.empty()) << run.err;
    if (events.empty()) return ImportProgress();
    EXPECT_EQ(events.back().kind, ImportProgress::Kind::Summary) << run.out;
    return events.back();
}

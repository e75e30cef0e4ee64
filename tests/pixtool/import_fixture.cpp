/*
 * Gives each import test a scratch folder and a registry without saver settings, and clears those
 * settings again afterwards. The default-folder variant builds on this and also removes its known
 * pictures from the user's real Pictures folder, so its base SetUp runs first and its base
 * TearDown last.
 */
#include "tests/pixtool/import_fixture.h"

#include <knownfolders.h>
#include <shlobj.h>

#include "tests/support/picture_fixtures.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {
std::string PicturesFolder() {
    wchar_t* wide = nullptr;
    std::string path;
    // On failure the path stays empty, which DefaultImportTest::SetUp detects; freeing a null
    // pointer is harmless.
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &wide))) {
        char ansi[MAX_PATH] = {};
        ::WideCharToMultiByte(CP_ACP, 0, wide, -1, ansi, MAX_PATH, nullptr, nullptr);
        path = ansi;
    }
    ::CoTaskMemFree(wide);
    return path;
}
}

void ImportTest::SetUp() {
    // Also done before the test, since a run that was cut short never reached TearDown.
    DeleteSaverKey();
    // A folder per test: Wine's desktop process, started by the first program that asks
    // for the desktop window, inherits that program's output files and keeps them open.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = ScratchDir("pixtool-import-" + test);
    photos = dir + "\\photos";
    out = dir + "\\out";
    ::CreateDirectoryA(photos.c_str(), nullptr);
}

void ImportTest::TearDown() { DeleteSaverKey(); }

void ImportTest::WritePhoto(const std::string& name, const std::vector<BYTE>& bytes) {
    WriteFileBytes(photos + "\\" + name, bytes);
}

void DefaultImportTest::SetUp() {
    ImportTest::SetUp();
    destination = PicturesFolder() + "\\Pictavo Velorin";
    // With an empty Pictures path the destination would lie at the root of the current drive; a
    // failure here keeps the test body from running.
    ASSERT_NE(destination, "\\Pictavo Velorin");
    RemovePictures();
}

void DefaultImportTest::TearDown() {
    RemovePictures();
    ImportTest::TearDown();
}

void DefaultImportTest::RemovePictures() {
    // Names that do not exist just fail to delete. A picture under another name would stay behind,
    // so tests on the default folder keep to these three.
    for (const char* name : {"a.pix", "b.pix", "c.pix"}) ::DeleteFileA((destination + "\\" + name).c_str());
}

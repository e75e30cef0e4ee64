#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/pixtool/pixtool_files.h"
#include "tests/pixtool/pixtool_run.h"

// A scratch folder of its own with a "photos" folder for the sources and "out" named for
// the pictures, and no saver settings before or after.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PixtoolRun Import(const std::string& arguments) { return RunPixtool(dir, "import " + arguments); }
    void WritePhoto(const std::string& name, const std::vector<BYTE>& bytes);

    std::string dir, photos, out;
};

// Imports into the default folder, "Pictavo Velorin" in the user's Pictures, whose pictures
// a.pix, b.pix and c.pix are removed before and after.
class DefaultImportTest : public ImportTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void RemovePictures();

    std::string destination;
};

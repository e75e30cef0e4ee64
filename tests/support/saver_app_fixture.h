#pragma once
#include <gtest/gtest.h>

#include <string>

#include "saver/app/picture_saver_app.h"
#include "tests/support/registry_fixture.h"

// A test owns the process's application object, as the saver does, with its settings in
// the real registry key of the test prefix (emptied before and after each test).
class SaverAppTest : public ::testing::Test {
protected:
    SaverAppTest();
    ~SaverAppTest() override;

    // Loads the settings from the registry into the application object.
    SaverSettings& Load();
    std::string RegistryCurrentFile();
    // An empty file (or, with `bytes`, a file with that content).
    static void WriteFile(const std::string& path, const std::string& bytes = std::string());

    CPictureSaverApp app;
};

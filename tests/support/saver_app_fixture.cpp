/*
 * Gives a test an application object whose settings come from an emptied registry key. A test
 * writes values first and then calls Load, which reads them into the object.
 */
#include "tests/support/saver_app_fixture.h"

#include <windows.h>

namespace {
const SaverModeHandlers kNoModes = {nullptr, nullptr, nullptr, nullptr};
char kEmptyCommandLine[] = "";
}

SaverAppTest::SaverAppTest() : app(kNoModes) {
    DeleteSaverKey();
    app.InitApplication(::GetModuleHandleA(nullptr), kEmptyCommandLine, SW_SHOWNORMAL);
    app.SetRegistryKey(kCompanyKey);
}

SaverAppTest::~SaverAppTest() { DeleteSaverKey(); }

SaverSettings& SaverAppTest::Load() {
    app.LoadSettings();
    return app.Settings();
}

std::string SaverAppTest::RegistryCurrentFile() {
    std::string value;
    // The marker text tells an absent value from one that holds an empty string.
    if (!ReadSaverString("Current File", &value)) return "<missing>";
    return value;
}

void SaverAppTest::WriteFile(const std::string& path, const std::string& bytes) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed assertion returns from this function but does not stop the calling test.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

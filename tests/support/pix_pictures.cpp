#include "tests/support/pix_pictures.h"

#include <windows.h>

#include "tests/support/process.h"
#include "tests/support/wine_paths.h"

namespace {
constexpr DWORD kPackTimeout = 60000;

// The last write time of a file; zero when it does not exist.
ULONGLONG WriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}
}  // namespace

bool PackPicture(const std::string& jpegPath, const std::string& pixPath) {
    ChildProcess pixtool;
    // Starts as a failure, so only a status that Wait really fetched can count as success.
    DWORD status = 1;
    return pixtool.Start(BinaryPath("tools/pixtool.exe"), "pack \"" + jpegPath + "\" \"" + pixPath + "\"") &&
           pixtool.Wait(kPackTimeout, &status) && status == 0;
}

std::string TestPictureJpeg(const std::string& name) {
    return BinaryPath("test-fixtures/pictures/" + name.substr(0, name.find_last_of('.')) + ".jpg");
}

std::string TestPicture(const std::string& name) {
    const std::string pix = BinaryPath("test-fixtures/pictures/" + name);
    const std::string jpeg = TestPictureJpeg(name);
    const ULONGLONG made = WriteTime(jpeg);
    if (made && WriteTime(pix) < made) PackPicture(jpeg, pix);
    return pix;
}

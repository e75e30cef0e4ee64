// myphotosbench: the My Photos import of the saver's photo folders. Given a library of 1 000
// photos and one of 50 000 in 2 000 subfolders (made by bench/my-photos), times under Wine:
// the first import of the 1 000 (fastest of 3, the pictures removed before each), the first
// import of the 50 000 (once), its re-run with nothing new (fastest of 5), and the settings'
// reading of the import's status on that library (fastest of 200 reads).
// Usage: myphotosbench PIXTOOL LIBRARY-1000 LIBRARY-50000
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/timing.h"
#include "framework/product_identity.h"
#include "framework/win_handles.h"
#include "saver/core/my_photos.h"

namespace {
bool SetPhotoFolder(const std::string& folder) {
    HKEY raw = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const UniqueRegKey key(raw);
    const std::string value = folder + "|";
    const DWORD on = 1;
    return ::RegSetValueExA(key.get(), "Photo Folders", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS &&
           ::RegSetValueExA(key.get(), "Photo Subfolders", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on),
                            sizeof(on)) == ERROR_SUCCESS;
}

void EmptyMyPhotos() {
    const std::string folder = MyPhotosPictureFolder();
    WIN32_FIND_DATAA found;
    UniqueFind find(::FindFirstFileA((folder + "\\*").c_str(), &found));
    if (!find) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ::DeleteFileA((folder + "\\" + found.cFileName).c_str());
    } while (::FindNextFileA(find.get(), &found));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return std::fprintf(stderr, "usage: myphotosbench PIXTOOL LIBRARY-1000 LIBRARY-50000\n"), 2;
    const std::string pixtool = argv[1];
    const std::string import = "import --my-photos --progress-lines";
    if (!SetPhotoFolder(argv[2])) return std::fprintf(stderr, "myphotosbench: cannot write the settings\n"), 1;
    const double first1000 = FastestMilliseconds(3, [&] {
        EmptyMyPhotos();
        return RunProgram(pixtool, import);
    });
    std::printf("first import, 1 000 photos: %.2f s (%.1f ms a photo)\n", first1000 / 1000, first1000 / 1000);

    SetPhotoFolder(argv[3]);
    EmptyMyPhotos();
    const double first50000 = FastestMilliseconds(1, [&] { return RunProgram(pixtool, import); });
    std::printf("first import, 50 000 photos in 2 000 folders: %.1f s (%.2f ms a photo)\n", first50000 / 1000,
                first50000 / 50000);
    const double again = FastestMilliseconds(5, [&] { return RunProgram(pixtool, import); });
    std::printf("the same with nothing new: %.2f s (%.3f ms a photo)\n", again / 1000, again / 50000);
    const MyPhotosStatus status = ReadMyPhotosStatus();
    const double read = FastestMilliseconds(200, [] { return ReadMyPhotosStatus().known; });
    std::printf("the settings' status line (%u pictures, last %s): %.3f ms\n", status.pictures,
                status.lastImport.c_str(), read);
    return first1000 < 0 || first50000 < 0 || again < 0 || read < 0 ? 1 : 0;
}

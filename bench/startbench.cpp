// startbench: the saver's start-up as a user sees it, from its start full screen ("/s") until
// its first picture is on the screen (the screen's centre pixel read back until it is no
// longer the background), for a list and a folder of a few pictures against a long one:
//   startbench SAVER SMALL_FOLDER SMALL_COUNT LARGE_FOLDER LARGE_COUNT RUNS [OTHER_SAVER...]
// The folders hold p000000.pix ... (the count of them) of one picture drawn over the centre.
// Each run takes every case in turn: list mode, folder mode on a first start (no listing
// kept), folder mode on a later start, and folder mode on the first start after the
// configuration sheet was opened on the folder and closed with OK (which also times the
// sheet's OK); in folder mode the list holds the few pictures.
// Two more cases show My Photos (the few pictures, copied into its folder) with and without
// the import of new photos that a full-screen run starts (the photo tool beside the saver's
// folder, in ..\tools, as in the build); the import starts a moment after the first picture.
// Other builds of the saver, when given, take every case in turn with the first, so that
// a loaded machine weighs on all alike. Prints the median and the range in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "framework/product_identity.h"
#include "framework/folder_creation.h"
#include "framework/photo_tool_location.h"
#include "saver/core/kept_listing_file.h"
#include "saver/core/my_photos.h"
#include "tests/support/process_launch.h"

namespace {
constexpr COLORREF kBack = RGB(0, 0, 0);

struct Folder {
    std::string path;
    int count;
};

// Where the saver shows a case's pictures from.
enum class Source { List, Folder, MyPhotos, MyPhotosImporting };

std::string PictureName(int index) {
    char name[32];
    std::snprintf(name, sizeof(name), "p%06d.pix", index);
    return name;
}

class SettingsKey {
public:
    SettingsKey() { ::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr); }
    ~SettingsKey() { ::RegCloseKey(m_key); }
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;
    void String(const char* name, const std::string& value) {
        ::RegSetValueExA(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>(value.size() + 1));
    }
    void Dword(const char* name, DWORD value) {
        ::RegSetValueExA(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }

private:
    HKEY m_key = nullptr;
};

std::string ListOf(const Folder& folder) {
    std::string files;
    files.reserve(static_cast<size_t>(folder.count) * (folder.path.size() + 13));
    for (int i = 0; i < folder.count; ++i) files += folder.path + "\\" + PictureName(i) + "|";
    return files;
}

// The saver's settings for one start: the picture list or the folder of `folder` (with the
// short list beside it, as Setup leaves it), the same position each time, and nothing drawn
// but the picture (no ticker, no effect, centred).
void Configure(const Folder& folder, Source source, const Folder& shortList) {
    SettingsKey key;
    const bool myPhotos = source == Source::MyPhotos || source == Source::MyPhotosImporting;
    key.String("Files", ListOf(source == Source::List ? folder : shortList));
    key.String("Directory", folder.path);
    const std::string shown = myPhotos ? MyPhotosPictureFolder() : folder.path;
    key.String("Current File", shown + "\\" + PictureName(folder.count / 2));
    key.Dword("FileMode", source == Source::List ? 0 : myPhotos ? 2 : 1);
    key.Dword("Photos While Running", source == Source::MyPhotosImporting ? 1 : 0);
    // A folder without new photos: the import runs as at most runs, finding nothing to make.
    key.String("Photo Folders", shortList.path + "\\..\\no new photos|");
    key.Dword("DirChangeMode", 0);
    key.Dword("ListChangeMode", 0);
    key.Dword("Change", 2);
    key.Dword("ShowTicker", 0);
    key.Dword("EnableTransitionEffect", 0);
    key.Dword("Movement", 2);
    key.Dword("BackColor", kBack);
}

COLORREF CentrePixel() {
    HDC screen = ::GetDC(nullptr);
    const COLORREF pixel = ::GetPixel(screen, ::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2);
    ::ReleaseDC(nullptr, screen);
    return pixel;
}

// The few pictures in My Photos' folder, and the photo tool of the build for the saver.
bool PrepareMyPhotos(const std::string& saver, const Folder& pictures) {
    const std::string folder = MyPhotosPictureFolder();
    if (folder.empty() || !CreateFolderPath(folder)) return false;
    for (int i = 0; i < pictures.count; ++i) {
        const std::string name = "\\" + PictureName(i);
        if (!::CopyFileA((pictures.path + name).c_str(), (folder + name).c_str(), FALSE)) return false;
    }
    ::CreateDirectoryA((pictures.path + "\\..\\no new photos").c_str(), nullptr);
    const std::string saverFolder = saver.substr(0, saver.find_last_of("\\/"));
    SettingsKey().String(kToolsFolderValue, saverFolder + "\\..\\tools");
    return true;
}

// Milliseconds from starting the saver until its picture covers the screen's centre;
// negative when it did not come within 30 s. The saver runs on for `runOnMs` after that.
double TimeToFirstPicture(const std::string& saver, DWORD runOnMs = 0) {
    ProcessLaunch launch;
    launch.commandLine = CommandLineFor(saver, "/s");
    LaunchedProcess launched;
    const double start = NowMilliseconds();
    if (!LaunchProcess(launch, &launched)) return -1;
    const HANDLE processHandle = launched.process.get();
    double shown = -1;
    while (NowMilliseconds() - start < 30000) {
        const COLORREF pixel = CentrePixel();
        if (pixel != kBack && pixel != CLR_INVALID && ::FindWindowA(nullptr, kFullScreenTitle)) {
            shown = NowMilliseconds() - start;
            break;
        }
        ::Sleep(2);
    }
    ::Sleep(runOnMs);
    ::TerminateProcess(processHandle, 0);
    ::WaitForSingleObject(processHandle, 10000);
    // The screen is black again before the next start.
    for (int i = 0; i < 500 && CentrePixel() != kBack; ++i) ::Sleep(10);
    return shown;
}

// The configuration sheet opened on the folder (as after choosing it) and closed with OK at
// once: milliseconds from OK until the sheet is gone (`closed`) and until the program has
// ended (`ended`, after it kept the folder's listing). FALSE when the sheet never came.
BOOL SheetOk(const std::string& saver, double* closed, double* ended) {
    ProcessLaunch launch;
    launch.commandLine = CommandLineFor(saver, "/c");
    LaunchedProcess launched;
    if (!LaunchProcess(launch, &launched)) return FALSE;
    const HANDLE processHandle = launched.process.get();
    HWND sheet = nullptr, ok = nullptr;
    for (int i = 0; i < 3000 && !ok; ++i) {
        sheet = ::FindWindowA("#32770", kProductTitle);
        ok = sheet ? ::FindWindowExA(sheet, nullptr, "Button", "OK") : nullptr;
        if (!ok) ::Sleep(10);
    }
    if (!ok) {
        ::TerminateProcess(processHandle, 1);
        return FALSE;
    }
    const double pressed = NowMilliseconds();
    ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    while (::IsWindow(sheet) && NowMilliseconds() - pressed < 30000) ::Sleep(1);
    *closed = NowMilliseconds() - pressed;
    ::WaitForSingleObject(processHandle, 30000);
    *ended = NowMilliseconds() - pressed;
    return TRUE;
}

struct Case {
    std::string saver;
    const char* name;
    const Folder* folder;
    Source source;
    bool keptListing;
    std::vector<double> times;
};
// Long enough after the first picture for the run's import to have started.
constexpr DWORD kImportRunOnMs = 2500;

// The first start in a folder after the sheet's OK on it, and that OK: until the sheet
// closed and until the program ended.
struct SheetCase {
    std::string saver;
    const Folder* folder;
    std::vector<double> times, closed, ended;
};

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.size() % 2 ? times[times.size() / 2] : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
}

// The build is named only when builds are compared.
void Print(const Case& c, bool named) {
    const auto [lowest, highest] = std::minmax_element(c.times.begin(), c.times.end());
    if (named) std::printf("%s: ", c.saver.c_str());
    std::printf("%-28s %7d pictures: median %6.0f ms (%.0f to %.0f, %zu runs)\n", c.name, c.folder->count,
                Median(c.times), *lowest, *highest, c.times.size());
}

void Print(const SheetCase& c, bool named) {
    Print(Case{c.saver, "folder, after the sheet's OK", c.folder, Source::Folder, false, c.times}, named);
    std::printf("%-28s %7d pictures: OK to closed, median %.0f ms; to the program's end %.0f ms\n", "  the sheet",
                c.folder->count, Median(c.closed), Median(c.ended));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr,
                     "usage: startbench SAVER SMALL_FOLDER SMALL_COUNT LARGE_FOLDER LARGE_COUNT RUNS [OTHER_SAVER...]\n");
        return 2;
    }
    std::vector<std::string> savers = {argv[1]};
    savers.insert(savers.end(), argv + 7, argv + argc);
    const Folder small = {argv[2], std::atoi(argv[3])}, large = {argv[4], std::atoi(argv[5])};
    const int runs = std::atoi(argv[6]);
    std::vector<Case> cases;
    for (const std::string& saver : savers) {
        for (const Folder* folder : {&small, &large}) {
            cases.push_back({saver, "list", folder, Source::List, false, {}});
            cases.push_back({saver, "folder, first start", folder, Source::Folder, false, {}});
            cases.push_back({saver, "folder, later start", folder, Source::Folder, true, {}});
        }
        cases.push_back({saver, "My Photos, no import", &small, Source::MyPhotos, true, {}});
        cases.push_back({saver, "My Photos, import starting", &small, Source::MyPhotosImporting, true, {}});
    }
    std::vector<SheetCase> sheetCases;
    for (const std::string& saver : savers) {
        for (const Folder* folder : {&small, &large}) sheetCases.push_back({saver, folder, {}, {}, {}});
    }
    if (!PrepareMyPhotos(savers.front(), small)) {
        std::fprintf(stderr, "cannot fill My Photos' folder with the few pictures\n");
        return 1;
    }
    // A start that is not counted: the saver's first start loads it from the disk.
    Configure(small, Source::List, small);
    TimeToFirstPicture(savers.front());
    for (int run = 0; run < runs; ++run) {
        for (Case& c : cases) {
            Configure(*c.folder, c.source, small);
            if (!c.keptListing) ForgetKeptListing(c.folder->path.c_str());
            const double time =
                TimeToFirstPicture(c.saver, c.source == Source::MyPhotosImporting ? kImportRunOnMs : 0);
            if (time < 0) {
                std::fprintf(stderr, "%s, %d pictures: no picture within 30 s\n", c.name, c.folder->count);
                return 1;
            }
            c.times.push_back(time);
        }
        for (SheetCase& c : sheetCases) {
            Configure(*c.folder, Source::Folder, small);
            ForgetKeptListing(c.folder->path.c_str());
            double closed = 0, ended = 0;
            if (!SheetOk(c.saver, &closed, &ended)) {
                std::fprintf(stderr, "%d pictures: the sheet never came\n", c.folder->count);
                return 1;
            }
            c.closed.push_back(closed);
            c.ended.push_back(ended);
            const double time = TimeToFirstPicture(c.saver);
            if (time < 0) {
                std::fprintf(stderr, "after the sheet, %d pictures: no picture within 30 s\n", c.folder->count);
                return 1;
            }
            c.times.push_back(time);
        }
    }
    for (const Case& c : cases) Print(c, savers.size() > 1);
    for (const SheetCase& c : sheetCases) Print(c, savers.size() > 1);
    return 0;
}

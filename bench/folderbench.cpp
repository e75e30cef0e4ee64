// folderbench: the saver's own share of a start in a picture folder, timed inside one
// process (without Wine's start of a process, which swamps it in startbench):
//   folderbench FOLDER RUNS
// With the folder's listing kept (made by the first run): the listing found, read and
// checked, then the first picture chosen in each order from a fresh start, as a start of
// the saver does; and, for comparison, the folder's names read from the system. Prints the
// median and the fastest of RUNS in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "framework/win_handles.h"
#include "saver/core/folder_cache.h"
#include "saver/core/folder_listing.h"
#include "saver/core/folder_names_nt.h"
#include "saver/core/kept_listing_file.h"
#include "saver/settings/setting_values.h"
#include "saver/settings/settings_record.h"
#include "saver/slideshow/current_file_advance.h"

namespace {
// Settings kept in memory only: the bench leaves the registry alone.
class MemoryRecord : public SettingsRecord {
public:
    SaverSettings& Settings() override { return m_settings; }
    BOOL LoadSettings() override { return TRUE; }
    BOOL SaveSettings() override { return TRUE; }
    void WriteCurrentFile() override {}
    void WriteRoundSeed() override {}

private:
    SaverSettings m_settings;
};

void Report(const char* what, int runs, const std::function<bool()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = NowMilliseconds();
        if (!work()) {
            std::printf("%-44s failed\n", what);
            return;
        }
        times.push_back(NowMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.2f ms, fastest %7.2f ms\n", what, times[times.size() / 2], times.front());
}

// One start's move in `order` from the middle picture, with a fresh listing (as a new
// process has): the kept listing read and checked, then the choice.
bool StartIn(const CString& folder, int order) {
    MemoryRecord record;
    SaverSettings& s = record.Settings();
    s.FileMode = SOURCE_DIRECTORY;
    s.Directory = folder;
    s.DirChangeMode = order;
    s.CurrentFile = folder + "\\p050000.pix";
    FolderCache cache;
    UniqueFind scan;
    return AdvanceToNextPicture(record, scan, cache) && !s.CurrentFile.IsEmpty();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: folderbench FOLDER RUNS\n");
        return 2;
    }
    const CString folder = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    // The first start keeps the listing that the others find.
    if (!StartIn(folder, ORDER_ALPHABETICAL)) return 1;
    FolderListing kept;
    if (!ReadKeptListing(folder, &kept)) {
        std::fprintf(stderr, "no listing kept for %s (a folder changed in the last seconds?)\n", argv[1]);
        return 1;
    }
    std::printf("%zu pictures, the kept listing %zu bytes\n", kept.pictures.size(), FormatFolderListing(kept).size());
    Report("the kept listing's path", runs, [&] { return !KeptListingPath(folder).IsEmpty(); });
    Report("the kept listing read and checked", runs, [&] {
        FolderListing listing;
        return ReadKeptListing(folder, &listing) == TRUE;
    });
    const std::string bytes = FormatFolderListing(kept);
    Report("its bytes checked (in memory)", runs, [&] {
        FolderListing listing;
        return ParseFolderListing(bytes.data(), bytes.size(), &listing) == TRUE;
    });
    Report("a start: alphabetical successor", runs, [&] { return StartIn(folder, ORDER_ALPHABETICAL); });
    Report("a start: random draw", runs, [&] { return StartIn(folder, ORDER_RANDOM); });
    Report("a start: random, each picture once", runs, [&] { return StartIn(folder, ORDER_RANDOM_ONCE); });
    Report("the folder's names read (no listing kept)", std::min(runs, 5), [&] {
        std::vector<CString> names;
        return ReadFolderNamesOnly(folder, &names) == TRUE;
    });
    return 0;
}

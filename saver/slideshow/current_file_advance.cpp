#include "saver/slideshow/current_file_advance.h"

#include <ctime>
#include <string_view>

#include "saver/core/my_photos.h"
#include "saver/core/picture_order.h"
#include "saver/core/picture_round.h"
#include "saver/core/random.h"
#include "saver/settings/file_list_format.h"

namespace {

// Random order reseeds from the clock at every choice, as the first choice of a run does.
int DrawForFolder() {
    SeedRandomFromClock();
    return NextRandom();
}

// Seeds for new shuffled rounds: from the clock, the tick count and the process, with a
// generator of their own so that the slideshow's shared one keeps its sequence.
uint32_t NewRoundSeed() {
    static RandomGenerator generator;
    static bool seeded = false;
    if (!seeded) {
        generator.Seed(static_cast<uint32_t>(std::time(nullptr)) ^ ::GetTickCount() * 2654435761u ^
                       ::GetCurrentProcessId() << 16);
        seeded = true;
    }
    const uint32_t high = static_cast<uint32_t>(generator.Next());
    const uint32_t low = static_cast<uint32_t>(generator.Next());
    return high << 17 ^ low << 2 ^ static_cast<uint32_t>(generator.Next());
}

// Moves on through the shuffled round among `names`; the seed is written when it changed.
// -1 when there is no picture.
int NextOfRound(SettingsRecord& record, const RoundNames& names, const CString& current) {
    SaverSettings& s = record.Settings();
    const RoundChoice choice = ChooseInRound(names, current, s.RoundSeed, NewRoundSeed);
    if (choice.index >= 0 && choice.seed != s.RoundSeed) {
        s.RoundSeed = choice.seed;
        record.WriteRoundSeed();
    }
    return choice.index;
}

// Empty when there is no picture.
CString NextOfRound(SettingsRecord& record, const std::vector<CString>& names, const CString& current) {
    const int next = NextOfRound(record, RoundNamesOf(names), current);
    return next < 0 ? CString() : names[static_cast<size_t>(next)];
}

// The folder's alphabetical successor of `currentName`, by binary searches over the kept
// sort order: whether the current name is one of the pictures (among those that sort alike
// to it), then the picture after the reference name. Sort keys order names as the system's
// comparison does.
size_t NextAlphabeticalInFolder(FolderCache& folder, const CString& currentName) {
    const PictureNames& pictures = folder.Pictures();
    const std::vector<int>& sorted = folder.SortedPictures();
    auto keyOf = [&pictures](int picture) {
        const size_t index = static_cast<size_t>(picture);
        return SortKeyOf(pictures[index], pictures.LengthOf(index));
    };
    const std::string currentKey = SortKeyOf(currentName);
    const BOOL currentIsPicture = SortedHolds(
        sorted, [&](int picture) { return keyOf(picture).compare(currentKey); },
        [&](int picture) { return currentName == pictures[static_cast<size_t>(picture)]; });
    const std::string reference = SortKeyOf(ReferenceName(currentIsPicture, folder.LastEntry(), currentName));
    return static_cast<size_t>(NextAlphabetical(sorted, [&](int picture) { return keyOf(picture).compare(reference); }));
}

CString NextFromFolder(SettingsRecord& record, FolderCache& folder, const CString& currentName) {
    const SaverSettings& s = record.Settings();
    const PictureNames& pictures = folder.Pictures();
    if (pictures.empty()) return CString();
    switch (s.DirChangeMode) {
    case ORDER_RANDOM:
        return pictures[static_cast<size_t>(PickRandom(static_cast<int>(pictures.size()),
                                                       pictures.size() < 2 ? 0 : DrawForFolder()))];
    case ORDER_RANDOM_ONCE: {
        const int next = NextOfRound(
            record,
            {pictures.size(), [&pictures](size_t i) { return std::string_view(pictures[i], pictures.LengthOf(i)); }},
            currentName);
        return next < 0 ? CString() : CString(pictures[static_cast<size_t>(next)]);
    }
    default:
        return pictures[NextAlphabeticalInFolder(folder, currentName)];
    }
}

}  // namespace

BOOL AdvanceToNextPicture(SettingsRecord& record, UniqueFind& scan, FolderCache& folder) {
    SaverSettings& s = record.Settings();
    // The file list never fails.
    if (!ShowsFolder(s)) {
        if (ShowsShuffledRound(s)) {
            const CString next = NextOfRound(record, SplitFileList(s.Files), s.CurrentFile);
            // A list without a picture path gives its first entry, as the list order does.
            s.CurrentFile = next.IsEmpty() ? FirstListEntry(s.Files) : next;
        } else {
            s.CurrentFile = NextListEntry(s.Files, s.CurrentFile);
        }
        record.WriteCurrentFile();
        return TRUE;
    }
    const CString directory = ShownFolder(s);
    if (directory.IsEmpty()) return FALSE;
    folder.Refresh(directory, scan);
    const CString next = NextFromFolder(record, folder, NameOfPath(s.CurrentFile));
    folder.Keep();
    if (next.IsEmpty()) {
        s.CurrentFile.Empty();
        return FALSE;
    }
    s.CurrentFile = directory + "\\" + next;
    record.WriteCurrentFile();
    return TRUE;
}

bool ShowsShuffledRound(const SaverSettings& settings) {
    return ShowsFolder(settings) ? settings.DirChangeMode == ORDER_RANDOM_ONCE
                                 : settings.ListChangeMode == LIST_RANDOM_ONCE;
}

bool ShowsFolder(const SaverSettings& settings) {
    return settings.FileMode == SOURCE_DIRECTORY || settings.FileMode == SOURCE_MY_PHOTOS;
}

CString ShownFolder(const SaverSettings& settings) {
    return settings.FileMode == SOURCE_MY_PHOTOS ? CString(MyPhotosPictureFolder()) : settings.Directory;
}

#include "saver/slideshow/current_file_advance.h"

#include <ctime>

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
// Empty when there is no picture.
CString NextOfRound(SettingsRecord& record, const std::vector<CString>& names, const CString& current) {
    SaverSettings& s = record.Settings();
    const RoundChoice choice = ChooseInRound(names, current, s.RoundSeed, NewRoundSeed);
    if (choice.index < 0) return CString();
    if (choice.seed != s.RoundSeed) {
        s.RoundSeed = choice.seed;
        record.WriteRoundSeed();
    }
    return names[static_cast<size_t>(choice.index)];
}

CString NextFromFolder(SettingsRecord& record, FolderCache& folder, const CString& currentName) {
    const SaverSettings& s = record.Settings();
    const std::vector<CString>& pictures = folder.Pictures();
    if (pictures.empty()) return CString();
    switch (s.DirChangeMode) {
    case ORDER_RANDOM:
        return pictures[static_cast<size_t>(PickRandom(static_cast<int>(pictures.size()),
                                                       pictures.size() < 2 ? 0 : DrawForFolder()))];
    case ORDER_RANDOM_ONCE:
        return NextOfRound(record, pictures, currentName);
    default: {
        // A binary search over the kept sort order; sort keys order names as the system's
        // comparison does.
        const std::string reference = SortKeyOf(ReferenceName(folder.Pictures(), folder.LastEntry(), currentName));
        const int next = NextAlphabetical(folder.SortedPictures(), [&](int picture) {
            return SortKeyOf(pictures[static_cast<size_t>(picture)]).compare(reference);
        });
        return pictures[static_cast<size_t>(next)];
    }
    }
}

}  // namespace

BOOL AdvanceToNextPicture(SettingsRecord& record, UniqueFind& scan, FolderCache& folder) {
    SaverSettings& s = record.Settings();
    // The file list never fails.
    if (s.FileMode != SOURCE_DIRECTORY) {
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
    if (s.Directory.IsEmpty()) return FALSE;
    folder.Refresh(s.Directory, scan);
    const CString next = NextFromFolder(record, folder, NameOfPath(s.CurrentFile));
    folder.Keep();
    if (next.IsEmpty()) {
        s.CurrentFile.Empty();
        return FALSE;
    }
    s.CurrentFile = s.Directory + "\\" + next;
    record.WriteCurrentFile();
    return TRUE;
}

bool ShowsShuffledRound(const SaverSettings& settings) {
    return settings.FileMode == SOURCE_DIRECTORY ? settings.DirChangeMode == ORDER_RANDOM_ONCE
                                                 : settings.ListChangeMode == LIST_RANDOM_ONCE;
}

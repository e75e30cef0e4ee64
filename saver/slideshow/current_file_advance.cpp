#include "saver/slideshow/current_file_advance.h"

#include "saver/core/picture_order.h"
#include "saver/core/random.h"
#include "saver/slideshow/folder_scan.h"

namespace {

// Random order reseeds from the clock at every choice, as the first choice of a run does.
int DrawForFolder() {
    SeedRandomFromClock();
    return NextRandom();
}

}  // namespace

BOOL AdvanceToNextPicture(SettingsRecord& record, UniqueFind& scan) {
    SaverSettings& s = record.Settings();
    // The file list never fails.
    if (s.FileMode != SOURCE_DIRECTORY) {
        s.CurrentFile = NextListEntry(s.Files, s.CurrentFile);
        record.WriteCurrentFile();
        return TRUE;
    }
    if (s.Directory.IsEmpty()) return FALSE;
    const std::vector<CString> entries = ReadFolderEntries(s.Directory, scan);
    const FolderOrder order = s.DirChangeMode == ORDER_RANDOM ? ORDER_RANDOM : ORDER_ALPHABETICAL;
    const CString next = NextFolderPicture(entries, NameOfPath(s.CurrentFile), order, CompareNamesForSort, DrawForFolder);
    if (next.IsEmpty()) {
        s.CurrentFile.Empty();
        return FALSE;
    }
    s.CurrentFile = s.Directory + "\\" + next;
    record.WriteCurrentFile();
    return TRUE;
}

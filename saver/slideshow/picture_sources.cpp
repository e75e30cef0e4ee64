/*
 * Moves the application's current picture on by one, from the file list or from the folder. In
 * folder mode each call lists the folder anew through the application's scan handle and picks the
 * successor by bare file name.
 */
#include "saver/app/picture_saver_app.h"
#include "saver/slideshow/folder_scan.h"
#include "saver/slideshow/picture_order.h"
#include "saver/slideshow/random.h"

namespace {

// Random order reseeds from the clock at every choice, as the first choice of a run does.
int DrawForFolder() {
    SeedRandomFromClock();
    return NextRandom();
}

}  // namespace

BOOL CPictureSaverApp::AdvanceCurrentFile() {
    SaverSettings& s = m_settings;
    // The file list never fails.
    if (s.FileMode != SOURCE_DIRECTORY) {
        s.CurrentFile = NextListEntry(s.Files, s.CurrentFile);
        WriteCurrentFile();
        return TRUE;
    }
    if (s.Directory.IsEmpty()) return FALSE;
    const std::vector<CString> entries = ReadFolderEntries(s.Directory, m_hFindScan);
    const FolderOrder order = s.DirChangeMode == ORDER_RANDOM ? ORDER_RANDOM : ORDER_ALPHABETICAL;
    // DrawForFolder is handed over uncalled, so the choice of picture decides whether a number is
    // drawn.
    const CString next = NextFolderPicture(entries, NameOfPath(s.CurrentFile), order, CompareNamesForSort, DrawForFolder);
    if (next.IsEmpty()) {
        // Only the record in memory is emptied; the stored value stays, because WriteCurrentFile
        // is not called.
        s.CurrentFile.Empty();
        return FALSE;
    }
    s.CurrentFile = s.Directory + "\\" + next;
    WriteCurrentFile();
    return TRUE;
}

BOOL CPictureSaverApp::IsInFileList(const CString& path) const { return ListContains(m_settings.Files, path); }

BOOL CPictureSaverApp::IsPictureName(const CString& name) { return IsPictureFileName(name); }

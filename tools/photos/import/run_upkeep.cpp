#include "tools/photos/import/run_upkeep.h"

#include <windows.h>

#include <algorithm>

#include "framework/code_page_text.h"
#include "saver/core/my_photos.h"
#include "tools/photos/import/kept_record_file.h"
#include "tools/photos/import/worker_supervisor.h"

namespace {
constexpr char kCrashedPhotoText[] =
    "passed over: the import ended on this photo before (it is tried again when the photo changes)";

bool SameContent(const CrashedPhoto& crashed, const SourceFile& source) {
    return crashed.size == source.size && crashed.modified == source.modified &&
           FoldCase(crashed.path) == FoldCase(source.path);
}
}  // namespace

std::string CrashText(DWORD fault) {
    return "the import ended on this photo (" + FaultText(fault) + "); it is passed over until the photo changes";
}

void RemoveGonePictures(const SourceScan& scan, bool recursive, bool outOfScopeIsGone, bool dryRun,
                        DestinationPictures* pictures, ProgressDisplay* progress) {
    for (const std::string& name : pictures->MadePictures()) {
        ImportRecord record;
        if (!pictures->RecordOf(name, &record)) continue;
        const PhotoFate fate = FateOfPhoto(record.sourcePath, scan, recursive);
        if (fate != PhotoFate::Gone && !(outOfScopeIsGone && fate == PhotoFate::OutOfScope)) continue;
        if (!dryRun) {
            if (!::DeleteFileA((pictures->Folder() + "\\" + name).c_str())) {
                progress->Notice(pictures->Folder() + "\\" + name, "cannot remove the picture of a photo that is gone");
                continue;
            }
            pictures->Removed(name);
        }
        progress->Removed(name, record.sourcePath, dryRun);
    }
}

void PassOverCrashedPhotos(const SourceScan& scan, bool recursive, std::vector<SourceFile>* sources,
                           std::vector<CrashedPhoto>* crashed, ProgressDisplay* progress) {
    if (crashed->empty()) return;
    std::vector<bool> matched(crashed->size(), false);
    std::vector<SourceFile> kept;
    for (const SourceFile& source : *sources) {
        const auto match = std::find_if(crashed->begin(), crashed->end(),
                                        [&](const CrashedPhoto& c) { return SameContent(c, source); });
        if (match == crashed->end()) {
            kept.push_back(source);
            continue;
        }
        matched[static_cast<size_t>(match - crashed->begin())] = true;
        progress->SourceFailed(source.path, kCrashedPhotoText);
    }
    std::vector<CrashedPhoto> still;
    for (size_t i = 0; i < crashed->size(); ++i)
        if (matched[i] || FateOfPhoto((*crashed)[i].path, scan, recursive) == PhotoFate::Unreachable)
            still.push_back((*crashed)[i]);
    *sources = std::move(kept);
    *crashed = std::move(still);
}

RecordKeeper::RecordKeeper(bool active, DestinationPictures* pictures, const std::vector<CrashedPhoto>* crashed)
    : m_active(active), m_pictures(pictures), m_crashed(crashed), m_saved(::GetTickCount64()) {}

void RecordKeeper::SaveNow() {
    if (!m_active) return;
    KeptRecord record;
    record.pictures = m_pictures->Kept();
    record.crashed = *m_crashed;
    SaveKeptRecord(MyPhotosRecordPath(), record);
    WriteMyPhotosStatus(static_cast<unsigned>(record.pictures.size()));
    m_saved = ::GetTickCount64();
}

void RecordKeeper::SaveIfDue() {
    if (::GetTickCount64() - m_saved >= kSaveEveryMs) SaveNow();
}

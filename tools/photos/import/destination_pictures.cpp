#include "tools/photos/import/destination_pictures.h"

#include <windows.h>

#include "framework/code_page_text.h"
#include "framework/win_handles.h"
#include "tools/photos/system/picture_file_io.h"
#include "saver/core/safe_output.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

DestinationPictures::DestinationPictures(const std::string& folder, const KeptRecord& kept) : m_folder(folder) {
    const std::string temporarySuffix = FoldCase(TemporaryNameFor(""));
    WIN32_FIND_DATAA found;
    UniqueFind find(::FindFirstFileA((folder + "\\*").c_str(), &found));
    if (!find) return;
    do {
        Entry entry;
        entry.name = found.cFileName;
        // A folder under a picture's name is no picture and cannot be replaced by one.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (entry.name == "." || entry.name == "..") continue;
            entry.state = Entry::State::Foreign;
            m_files.emplace(FoldCase(entry.name), entry);
            continue;
        }
        entry.size = JoinHalves(found.nFileSizeHigh, found.nFileSizeLow);
        entry.modified = FileTimeTicks(found.ftLastWriteTime);
        const std::string key = FoldCase(entry.name);
        if (EndsWith(key, temporarySuffix)) m_temporaries.push_back(entry.name);
        const auto known = kept.pictures.find(key);
        if (known != kept.pictures.end() && known->second.size == entry.size &&
            known->second.modified == entry.modified) {
            entry.state = Entry::State::Made;
            entry.record = known->second.record;
        }
        m_files.emplace(key, entry);
    } while (::FindNextFileA(find.get(), &found));
}

DestinationPictures::Entry* DestinationPictures::Find(const std::string& name) {
    const auto found = m_files.find(FoldCase(name));
    return found == m_files.end() ? nullptr : &found->second;
}

bool DestinationPictures::Exists(const std::string& name) const { return m_files.count(FoldCase(name)) > 0; }

bool DestinationPictures::Resolve(Entry* entry) {
    if (entry->state == Entry::State::Unread) {
        std::vector<BYTE> start;
        const bool made = ReadFileStart(m_folder + "\\" + entry->name, kImportRecordSearchBytes, &start) &&
                          FindImportRecord(start.data(), start.size(), &entry->record);
        entry->state = made ? Entry::State::Made : Entry::State::Foreign;
        // A picture made before the import ran in UTF-8 names its source in the system's code
        // page; it is read as the same source.
        if (made) entry->record.sourcePath = FromLegacyCodePage(entry->record.sourcePath);
    }
    return entry->state == Entry::State::Made;
}

bool DestinationPictures::RecordOf(const std::string& name, ImportRecord* record) {
    Entry* entry = Find(name);
    if (!entry || !Resolve(entry)) return false;
    *record = entry->record;
    return true;
}

std::string DestinationPictures::PictureOf(const std::string& sourcePath) {
    if (!m_bySourceMade) {
        for (const auto& file : m_files)
            if (file.second.state == Entry::State::Made) m_bySource[FoldCase(file.second.record.sourcePath)] = file.second.name;
        m_bySourceMade = true;
    }
    const auto found = m_bySource.find(FoldCase(sourcePath));
    return found == m_bySource.end() ? std::string() : found->second;
}

std::vector<std::string> DestinationPictures::MadePictures() {
    std::vector<std::string> names;
    for (auto& file : m_files)
        if (Resolve(&file.second)) names.push_back(file.second.name);
    return names;
}

void DestinationPictures::Written(const std::string& name, const ImportRecord& record) {
    Entry entry;
    entry.name = name;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (::GetFileAttributesExA((m_folder + "\\" + name).c_str(), GetFileExInfoStandard, &data)) {
        entry.size = JoinHalves(data.nFileSizeHigh, data.nFileSizeLow);
        entry.modified = FileTimeTicks(data.ftLastWriteTime);
        entry.state = Entry::State::Made;
        entry.record = record;
    }
    m_files[FoldCase(name)] = entry;
}

void DestinationPictures::Removed(const std::string& name) {
    m_files.erase(FoldCase(name));
    m_bySourceMade = false;
    m_bySource.clear();
}

std::map<std::string, KeptPicture> DestinationPictures::Kept() {
    std::map<std::string, KeptPicture> kept;
    for (const auto& file : m_files) {
        const Entry& entry = file.second;
        if (entry.state == Entry::State::Made) kept[file.first] = KeptPicture{entry.name, entry.size, entry.modified, entry.record};
    }
    return kept;
}

#include "tools/photos/import/source_files.h"

#include <windows.h>

#include <algorithm>
#include <set>

#include "framework/code_page_text.h"
#include "framework/file_checks.h"
#include "framework/win_handles.h"
#include "tools/photos/readers/photo_format.h"
#include "tools/photos/system/picture_file_io.h"

namespace {
bool IsPicture(const std::string& path) {
    std::vector<BYTE> start;
    return ReadFileStart(path, kPhotoSignatureBytes, &start) &&
           RecognisePhoto(start.data(), start.size()) != PhotoFormat::None;
}


bool Identify(const std::string& path, SourceFile* source) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    *source = SourceFile{path, JoinHalves(data.nFileSizeHigh, data.nFileSizeLow),
                         FileTimeTicks(data.ftLastWriteTime)};
    return true;
}

// A folder's file as its listing gives it: the listing already tells size and time, so that
// a library of 50 000 photos is compared with the last run without a call per photo.
struct ListedFile {
    std::string name;
    unsigned long long size;
    unsigned long long modified;
};

class SourceCollector {
public:
    SourceCollector(bool recursive, const std::vector<std::string>& excluded, std::vector<SourceError>* errors,
                    PassedOverFiles* passedOver, SourceScan* scan)
        : m_recursive(recursive), m_errors(errors), m_passedOver(passedOver), m_scan(scan) {
        for (const std::string& folder : excluded) m_excluded.insert(FoldCase(folder));
    }

    void AddNamed(const std::string& argument) {
        const std::string path = FullPath(argument);
        if (FolderExists(path)) return AddFolder(path);
        if (!FileExists(path)) {
            // A missing folder (an unplugged drive, a share offline) hides what it held.
            m_scan->unreadFolders.insert(FoldCase(WithoutTrailingSlash(path)));
            return m_errors->push_back({argument, "no such file or folder"});
        }
        if (!IsPicture(path)) return m_errors->push_back({argument, kNotAPicture});
        SourceFile source;
        if (!Identify(path, &source)) return m_errors->push_back({path, "cannot open the file"});
        m_scan->seenFiles.insert(FoldCase(path));
        Add(source);
    }

    std::vector<SourceFile> Take() { return std::move(m_sources); }

private:
    static std::string WithoutTrailingSlash(const std::string& path) {
        // A trailing backslash (a drive's root, "D:\\") is not doubled.
        return path.size() > 1 && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
    }

    void AddFolder(const std::string& path) {
        const std::string folder = WithoutTrailingSlash(path);
        const std::string folded = FoldCase(folder);
        if (m_excluded.count(folded)) return;
        std::vector<ListedFile> files;
        std::vector<std::string> folders;
        WIN32_FIND_DATAA found;
        UniqueFind find(::FindFirstFileA((folder + "\\*").c_str(), &found));
        if (!find) {
            m_scan->unreadFolders.insert(folded);
            return m_errors->push_back({folder, "cannot list the folder"});
        }
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) folders.push_back(name);
            else
                files.push_back({name, JoinHalves(found.nFileSizeHigh, found.nFileSizeLow),
                                 FileTimeTicks(found.ftLastWriteTime)});
        } while (::FindNextFileA(find.get(), &found));
        // A listing cut short is not a whole listing: what it did not reach may still be there.
        if (::GetLastError() != ERROR_NO_MORE_FILES) {
            m_scan->unreadFolders.insert(folded);
            return m_errors->push_back({folder, "cannot list the folder"});
        }
        m_scan->listedFolders.insert(folded);
        std::vector<std::pair<std::string, size_t>> order;
        for (size_t i = 0; i < files.size(); ++i) order.emplace_back(FoldCase(files[i].name), i);
        std::sort(order.begin(), order.end());
        for (const auto& entry : order) {
            const ListedFile& file = files[entry.second];
            const std::string filePath = folder + "\\" + file.name;
            m_scan->seenFiles.insert(folded + "\\" + entry.first);
            if (HasPictureExtension(file.name) || IsPicture(filePath)) Add(SourceFile{filePath, file.size, file.modified});
            else m_passedOver->Add(file.name);
        }
        if (!m_recursive) return;
        const auto byName = [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); };
        std::sort(folders.begin(), folders.end(), byName);
        for (const std::string& name : folders) AddFolder(folder + "\\" + name);
    }

    void Add(const SourceFile& source) {
        if (m_seen.insert(FoldCase(source.path)).second) m_sources.push_back(source);
    }

    bool m_recursive;
    std::set<std::string> m_excluded;
    std::vector<SourceError>* m_errors;
    PassedOverFiles* m_passedOver;
    SourceScan* m_scan;
    std::vector<SourceFile> m_sources;
    std::set<std::string> m_seen;
};
}

std::string FullPath(const std::string& path) {
    char buffer[MAX_PATH];
    const DWORD length = ::GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : path;
}

std::vector<SourceFile> FindSourcePictures(const std::vector<std::string>& sources, bool recursive,
                                           const std::vector<std::string>& excluded, std::vector<SourceError>* errors,
                                           PassedOverFiles* passedOver, SourceScan* scan) {
    SourceCollector collector(recursive, excluded, errors, passedOver, scan);
    for (const std::string& source : sources) collector.AddNamed(source);
    return collector.Take();
}

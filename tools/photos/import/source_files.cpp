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
    source->path = path;
    source->size = static_cast<unsigned long long>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    source->modified = static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32 |
                       data.ftLastWriteTime.dwLowDateTime;
    return true;
}

class SourceCollector {
public:
    SourceCollector(bool recursive, const std::string& destination, std::vector<std::string>* errors,
                    PassedOverFiles* passedOver)
        : m_recursive(recursive), m_destination(FoldCase(destination)), m_errors(errors), m_passedOver(passedOver) {}

    void AddNamed(const std::string& argument) {
        const std::string path = FullPath(argument);
        if (FolderExists(path)) return AddFolder(path);
        if (!FileExists(path)) return m_errors->push_back(argument + ": no such file or folder");
        if (!IsPicture(path)) return m_errors->push_back(argument + ": " + kNotAPicture);
        Add(path);
    }

    std::vector<SourceFile> Take() { return std::move(m_sources); }

private:
    void AddFolder(const std::string& path) {
        // A trailing backslash (a drive's root, "D:\\") is not doubled.
        const std::string folder = path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
        if (FoldCase(folder) == m_destination) return;
        std::vector<std::string> files, folders;
        WIN32_FIND_DATAA found;
        UniqueFind find(::FindFirstFileA((folder + "\\*").c_str(), &found));
        if (!find) return m_errors->push_back(folder + ": cannot list the folder");
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? folders : files).push_back(name);
        } while (::FindNextFileA(find.get(), &found));
        const auto byName = [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); };
        std::sort(files.begin(), files.end(), byName);
        std::sort(folders.begin(), folders.end(), byName);
        for (const std::string& name : files) {
            if (HasPictureExtension(name) || IsPicture(folder + "\\" + name)) Add(folder + "\\" + name);
            else m_passedOver->Add(name);
        }
        if (!m_recursive) return;
        for (const std::string& name : folders) AddFolder(folder + "\\" + name);
    }

    void Add(const std::string& path) {
        if (!m_seen.insert(FoldCase(path)).second) return;
        SourceFile source;
        if (!Identify(path, &source)) return m_errors->push_back(path + ": cannot open the file");
        m_sources.push_back(source);
    }

    bool m_recursive;
    std::string m_destination;
    std::vector<std::string>* m_errors;
    PassedOverFiles* m_passedOver;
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
                                           const std::string& destination, std::vector<std::string>* errors,
                                           PassedOverFiles* passedOver) {
    SourceCollector collector(recursive, destination, errors, passedOver);
    for (const std::string& source : sources) collector.AddNamed(source);
    return collector.Take();
}

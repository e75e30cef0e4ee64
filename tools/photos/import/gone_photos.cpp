#include "tools/photos/import/gone_photos.h"

#include "framework/code_page_text.h"

PhotoFate FateOfPhoto(const std::string& photoPath, const SourceScan& scan, bool recursive) {
    const std::string path = FoldCase(photoPath);
    if (scan.seenFiles.count(path)) return PhotoFate::Present;
    size_t slash = path.find_last_of('\\');
    const std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
    for (std::string folder = parent; slash != std::string::npos && slash > 0;) {
        if (scan.listedFolders.count(folder))
            return folder == parent || recursive ? PhotoFate::Gone : PhotoFate::OutOfScope;
        if (scan.unreadFolders.count(folder)) return PhotoFate::Unreachable;
        slash = folder.find_last_of('\\');
        if (slash != std::string::npos) folder.erase(slash);
    }
    return PhotoFate::OutOfScope;
}

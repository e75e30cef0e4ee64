/*
 * Scans a linker map once, top to bottom, and gathers the names of outside files. Archive members
 * count only between two headings of the map, tracked by a flag, while LOAD lines count wherever
 * they stand.
 */
#include "tests/dist/linker_map.h"

#include <fstream>

namespace {

// Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole text is the name.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::set<std::string> ExternalFilesLinked(const std::string& mapPath, const std::string& depsInBuild) {
    auto external = [&depsInBuild](const std::string& path) {
        return !path.empty() && (path[0] == '/' || path.rfind(depsInBuild, 0) == 0);
    };
    std::set<std::string> files;
    std::ifstream map(mapPath);
    std::string line;
    bool inMembers = false;
    while (std::getline(map, line)) {
        // The checks below look at the last character, which a '\r' would hide.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Archive member included", 0) == 0) {
            inMembers = true;
        } else if (line.rfind("Discarded input sections", 0) == 0) {
            inMembers = false;
        } else if (inMembers && external(line) && line.back() == ')') {
            // "/path/libfoo.a(member.o)": an archive member the link needed. An import
            // library ("libfoo.dll.a") holds no code: its DLL ships on its own.
            const std::string archive = line.substr(0, line.find('('));
            if (!EndsWith(archive, ".dll.a")) files.insert(FileName(archive));
        } else if (line.rfind("LOAD ", 0) == 0 && external(line.substr(5)) &&
                   (EndsWith(line, ".o") || EndsWith(line, ".obj"))) {
            // "LOAD " is five characters long, so the path starts at index 5.
            files.insert(FileName(line.substr(5)));
        }
    }
    return files;
}

#include "tests/dist/library_versions.h"

#include "tests/dist/library_notices.h"

#include <fstream>

std::vector<LibraryVersion> ReadLibraryVersions(const std::string& listPath) {
    std::vector<LibraryVersion> libraries;
    std::ifstream list(listPath);
    std::string line;
    bool pastIntroduction = false;
    const std::string debian = "  Debian's patches: ", ours = "  Our patches: ", installed = "  Debian's binary package";
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            pastIntroduction = true;
        } else if (pastIntroduction && line[0] != ' ') {
            const size_t space = line.find(' ');
            libraries.push_back({line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1), false, {}, {}});
        } else if (libraries.empty()) {
            continue;
        } else if (line.rfind(debian, 0) == 0) {
            libraries.back().debianPatches = SplitCommaList(line.substr(debian.size()));
        } else if (line.rfind(ours, 0) == 0) {
            libraries.back().ourPatches = SplitCommaList(line.substr(ours.size()));
        } else if (line.rfind(installed, 0) == 0) {
            libraries.back().installed = true;
        }
    }
    return libraries;
}

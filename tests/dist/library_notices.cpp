#include "tests/dist/library_notices.h"

#include <fstream>
#include <sstream>

std::vector<std::string> SplitCommaList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        const size_t first = item.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        item = item.substr(first, item.find_last_not_of(' ') - first + 1);
        if (item != "none") items.push_back(item);
    }
    return items;
}

namespace {
std::set<std::string> AsSet(const std::vector<std::string>& items) { return {items.begin(), items.end()}; }
}  // namespace

std::vector<LibraryNotice> ReadLibraryNotices(const std::string& listPath) {
    std::vector<LibraryNotice> libraries;
    std::ifstream list(listPath);
    std::string line;
    const std::string header = ": licence in ", in = "  In: ", from = "  From: ";
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t licence = line.find(header);
        if (!line.empty() && line[0] != ' ' && licence != std::string::npos) {
            const std::string name = line.substr(0, licence);
            const size_t space = name.find(' ');
            libraries.push_back({name.substr(0, space), space == std::string::npos ? "" : name.substr(space + 1),
                                 line.substr(licence + header.size()), {}, {}});
        } else if (!libraries.empty() && line.rfind(in, 0) == 0) {
            libraries.back().programs = AsSet(SplitCommaList(line.substr(in.size())));
        } else if (!libraries.empty() && line.rfind(from, 0) == 0) {
            libraries.back().files = AsSet(SplitCommaList(line.substr(from.size())));
        }
    }
    return libraries;
}

/*
 * Turns the library list into records, line by line. A line that isn't indented and holds the
 * header text opens a record, and the indented lines after it fill the record opened last. Lines
 * of other forms are passed over.
 */
#include "tests/dist/library_notices.h"

#include <fstream>
#include <sstream>

namespace {

std::set<std::string> CommaList(const std::string& text) {
    std::set<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        // Only leading spaces are cut, so "a, b" gives "a" and "b", and an item of nothing but
        // spaces is dropped.
        const size_t first = item.find_first_not_of(' ');
        if (first != std::string::npos) items.insert(item.substr(first));
    }
    return items;
}

}  // namespace

std::vector<LibraryNotice> ReadLibraryNotices(const std::string& listPath) {
    std::vector<LibraryNotice> libraries;
    std::ifstream list(listPath);
    std::string line;
    const std::string header = ": licence in ", in = "  In: ", from = "  From: ";
    while (std::getline(list, line)) {
        // getline leaves the '\r' of a CRLF line, which would otherwise become part of the last
        // name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t licence = line.find(header);
        if (!line.empty() && line[0] != ' ' && licence != std::string::npos) {
            libraries.push_back({line.substr(licence + header.size()), {}, {}});
        } else if (!libraries.empty() && line.rfind(in, 0) == 0) {
            // A second line of this kind under the same header replaces the set and does not add
            // to it.
            libraries.back().programs = CommaList(line.substr(in.size()));
        } else if (!libraries.empty() && line.rfind(from, 0) == 0) {
            libraries.back().files = CommaList(line.substr(from.size()));
        }
    }
    return libraries;
}

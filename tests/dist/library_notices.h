#pragma once
#include <set>
#include <string>
#include <vector>

// One library of the distribution's Notices/Libraries.txt.
struct LibraryNotice {
    std::string package;             // Debian's source package, "libjpeg-turbo"
    std::string version;             // its Debian version, "1:2.1.5-2"
    std::string noticeFile;          // "libjpeg-turbo.copyright", beside the list
    std::set<std::string> programs;  // "In:" the shipped programs holding it
    std::set<std::string> files;     // "From:" the archives, objects or headers
};

// The items of a list written "a, b, c" in the lists of Notices/; "none" is no item.
std::vector<std::string> SplitCommaList(const std::string& text);

// The libraries the list names, in its order; empty when it cannot be read.
std::vector<LibraryNotice> ReadLibraryNotices(const std::string& listPath);

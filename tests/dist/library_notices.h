#pragma once
#include <set>
#include <string>
#include <vector>

// One library of the distribution's Notices/Libraries.txt.
struct LibraryNotice {
    std::string noticeFile;          // "libjpeg-turbo.copyright", beside the list
    std::set<std::string> programs;  // "In:" the shipped programs holding it
    std::set<std::string> files;     // "From:" the archives, objects or headers
};

// The libraries the list names, in its order; empty when it cannot be read.
std::vector<LibraryNotice> ReadLibraryNotices(const std::string& listPath);

#pragma once
#include <string>
#include <vector>

// One library of the distribution's Notices/Versions.txt.
struct LibraryVersion {
    std::string package;                    // Debian's source package, "libheif"
    std::string version;                    // "1.15.1-1+deb12u3"
    bool installed = false;                 // taken from an installed package as Debian built it
    std::vector<std::string> debianPatches; // in the order they were applied
    std::vector<std::string> ourPatches;    // from scripts/patches, beside the list
};

// The libraries the list names, in its order; empty when it cannot be read.
std::vector<LibraryVersion> ReadLibraryVersions(const std::string& listPath);

/*
 * Small helpers that turn paths, folders, .pix bytes and printed text into values a test can
 * compare directly.
 */
#include "tests/pixtool/pixtool_files.h"

#include <windows.h>

#include <algorithm>

#include "tests/support/folder_listing.h"
#include "tests/support/picture_fixtures.h"

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(folder + "\\*"))
        if (!entry.isFolder) names.push_back(entry.name);
    // Sorted, so that callers can compare with a fixed list whatever order the folder is listed
    // in.
    std::sort(names.begin(), names.end());
    return names;
}

PictureSize HeaderSize(const std::string& pixPath) {
    const Bytes pix = ReadFileBytes(pixPath);
    if (pix.size() < 21) return {0, 0};
    // Low byte first: 40, 0 gives 40.
    return {pix[14] | pix[15] << 8, pix[16] | pix[17] << 8};
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Goes on behind each match, so overlaps do not count.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/*
 * Converts between the stored list text and separate entries. An entry that itself contains "|"
 * would come back as several.
 */
#include "saver/settings/file_list_format.h"

#include <string>

std::vector<CString> SplitFileList(const CString& files) {
    const std::string& text = files.str();
    std::vector<CString> entries;
    size_t start = 0;
    while (start < text.size()) {
        const size_t separator = text.find('|', start);
        const size_t end = separator == std::string::npos ? text.size() : separator;
        entries.push_back(CString(text.substr(start, end - start)));
        // For "a||b" the pieces start at 0, 2 and 3, giving "a", "" and "b"; without a separator
        // this steps past the end and stops the loop.
        start = end + 1;
    }
    return entries;
}

CString JoinFileList(const std::vector<CString>& entries) {
    size_t length = 0;
    for (const CString& entry : entries) length += static_cast<size_t>(entry.GetLength()) + 1;
    std::string files;
    files.reserve(length);
    for (const CString& entry : entries) {
        files += entry.str();
        files += '|';
    }
    return CString(files);
}

#include "saver/config/file_list_string.h"

#include <cstring>

std::vector<CString> SplitFileList(const CString& files) {
    std::vector<CString> entries;
    CString rest = files;
    while (!rest.IsEmpty()) {
        const int separator = rest.Find('|');
        if (separator < 0) {
            entries.push_back(rest);
            break;
        }
        entries.push_back(rest.Left(separator));
        rest = rest.Mid(separator + 1);
    }
    return entries;
}

CString JoinFileList(const std::vector<CString>& entries) {
    CString files;
    for (const CString& entry : entries) files += entry + "|";
    return files;
}

OpenDialogSelection ParseMultipleSelection(const char* buffer, size_t size) {
    OpenDialogSelection selection;
    // Each piece must end inside the buffer; a piece without its NUL ends the parse.
    size_t offset = 0;
    auto nextPiece = [&](CString* piece) {
        if (offset >= size) return false;
        const void* end = std::memchr(buffer + offset, '\0', size - offset);
        if (!end) return false;
        const size_t length = static_cast<const char*>(end) - (buffer + offset);
        *piece = CString(buffer + offset, static_cast<int>(length));
        offset += length + 1;
        return true;
    };
    if (!nextPiece(&selection.folder)) return selection;
    // Only a drive root comes back with a trailing backslash.
    if (selection.folder.GetLength() > 0 && selection.folder[selection.folder.GetLength() - 1] == '\\')
        selection.folder = selection.folder.Left(selection.folder.GetLength() - 1);
    CString name;
    while (nextPiece(&name) && !name.IsEmpty()) selection.paths.push_back(selection.folder + "\\" + name);
    return selection;
}

CString FolderOfPath(const CString& path) {
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? CString() : path.Left(slash);
}

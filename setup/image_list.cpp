/*
 * Turns the text of the list file into its parts by cutting off line after line at one shared
 * position. The first three lines have fixed meanings, so their order of reading matters; the rest
 * are pictures.
 */
#include "setup/image_list.h"

namespace {
// Cuts the next line off `text` at `pos`; FALSE when nothing is left.
BOOL NextLine(const std::string& text, size_t* pos, CString* line) {
    // A last line without "\n" leaves the position one past the size, hence >= and not ==.
    if (*pos >= text.size()) return FALSE;
    size_t end = text.find('\n', *pos);
    if (end == std::string::npos) end = text.size();
    size_t valueEnd = end;
    if (valueEnd > *pos && text[valueEnd - 1] == '\r') --valueEnd;
    *line = CString(text.substr(*pos, valueEnd - *pos));
    *pos = end + 1;
    return TRUE;
}
}

BOOL IsPlainFileName(const CString& name) {
    if (name.IsEmpty() || name.GetLength() >= MAX_PATH) return FALSE;
    if (name == "." || name == "..") return FALSE;
    for (const char ch : name.str()) {
        // The cast keeps bytes from 0x80 up, such as accented letters, from counting as negative
        // where char is signed.
        if (static_cast<unsigned char>(ch) < 0x20) return FALSE;
        if (ch == '\\' || ch == '/' || ch == ':') return FALSE;
    }
    return TRUE;
}

ImageList ParseImageList(const CString& text) {
    ImageList list;
    const std::string& data = text.str();
    size_t pos = 0;
    NextLine(data, &pos, &list.productKey);
    NextLine(data, &pos, &list.saverFile);
    NextLine(data, &pos, &list.pictureDir);
    if (!IsPlainFileName(list.saverFile)) list.saverFile.Empty();
    CString line;
    while (NextLine(data, &pos, &line)) {
        if (line.IsEmpty() || IsPlainFileName(line)) list.pictures.push_back(line);
    }
    return list;
}

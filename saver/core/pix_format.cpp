#include "saver/core/pix_format.h"

#include <cstring>

void MakePixHeader(BYTE header[kPixHeaderSize], DWORD streamLength, int width, int height) {
    std::memset(header, 0, kPixHeaderSize);
    std::memcpy(header, kPixMagic, kPixMagicSize);
    header[8] = static_cast<BYTE>(kPixLayoutVersion);
    for (int i = 0; i < 4; ++i) header[10 + i] = static_cast<BYTE>(streamLength >> (8 * i));
    header[14] = static_cast<BYTE>(width);
    header[15] = static_cast<BYTE>(width >> 8);
    header[16] = static_cast<BYTE>(height);
    header[17] = static_cast<BYTE>(height >> 8);
}

namespace {
// The three characters at `tail` are "pix" in any letter case.
bool IsPix(const char* tail) {
    return (tail[0] == 'P' || tail[0] == 'p') && (tail[1] == 'I' || tail[1] == 'i') && (tail[2] == 'X' || tail[2] == 'x');
}
}  // namespace

bool HasPixHeader(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    return length >= 3 && IsPix(path + length - 3);
}

BOOL IsPictureFileName(const CString& name) { return IsPictureFileName(name.str().c_str(), name.str().size()); }

BOOL IsPictureFileName(const char* name, size_t length) {
    // The text after the last "." is "pix" exactly when the name ends in "." and "pix";
    // checked in place, since a folder's 100 000 names pass here at every scan.
    return length >= 4 && name[length - 4] == '.' && IsPix(name + length - 3);
}

/*
 * Turns a path's extension into a format code by a binary search that ignores letter case.
 */
#include "saver/imagelib/image_format.h"

#include <cstring>

#include "framework/cstring.h"
#include "saver/imagelib/image.h"

// A new key must keep the alphabetical order, and the size here must match the upper bound in
// FormatOfPath.
const ExtensionEntry kExtensionTable[5] = {
    {"BMP", FORMAT_BMP}, {"GIF", FORMAT_GIF}, {"JPG", FORMAT_JPG}, {"PNG", FORMAT_PNG}, {"XPM", FORMAT_XPM},
};

int FormatOfPath(const char* path) {
    // The scan deliberately ignores directory separators: the last '.' of the whole path counts.
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (!dot || dot[1] == '\0') return FORMAT_BY_EXTENSION;
    const CString extension(dot + 1);
    // The range excludes hi. For "png", JPG at 2 is too small, XPM at 4 too large, and PNG at 3
    // matches.
    int lo = 0, hi = 5;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int order = CString(kExtensionTable[mid].key).CompareNoCase(extension);
        if (order == 0) return kExtensionTable[mid].format;
        if (order < 0) lo = mid + 1;
        else hi = mid;
    }
    return FORMAT_BY_EXTENSION;
}

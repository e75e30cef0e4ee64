#include "saver/imagelib/image_format.h"

#include <cstring>

#include "framework/cstring.h"
#include "saver/core/picture_formats.h"

int FormatOfPath(const char* path) {
    // The scan deliberately ignores directory separators: the last '.' of the whole path counts.
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (!dot || dot[1] == '\0') return FORMAT_BY_EXTENSION;
    const CString extension(dot + 1);
    for (const PictureFormat& format : kPictureFormats)
        if (format.saverExtension && CString(format.saverExtension).CompareNoCase(extension) == 0)
            return format.saverFormat;
    return FORMAT_BY_EXTENSION;
}

#include "tools/pixtool/picture_files.h"

#include <cstring>

#include "saver/imagelib/image.h"
#include "saver/imagelib/image_file.h"
#include "saver/imagelib/image_format.h"
#include "saver/imagelib/pix_header.h"

bool IsPixPath(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && CString(path.substr(dot + 1)).CompareNoCase("pix") == 0;
}

int InputFormatOf(const std::string& path) { return IsPixPath(path) ? FORMAT_JPG : FormatOfPath(path.c_str()); }

const char* FormatName(int format) {
    switch (format) {
    case FORMAT_BMP: return "BMP";
    case FORMAT_JPG: return "JPEG";
    case FORMAT_GIF: return "GIF";
    case FORMAT_PNG: return "PNG";
    default: return "unknown";
    }
}

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ReadWholeFile(const std::string& path, size_t limit, std::vector<BYTE>* bytes) {
    ImageFile file;
    if (!file.OpenForReading(path.c_str())) return false;
    const unsigned long long size = file.Size();
    if (size > limit) return false;
    bytes->resize(static_cast<size_t>(size));
    return file.ReadLarge(bytes->data(), bytes->size()) == bytes->size();
}

namespace {
// The header's layout (all numbers little-endian):
//   0..7   "PICTAVO" and 0x1A
//   8..9   layout version, 1
//   10..13 length of the JPEG stream in bytes
//   14..15 width, 16..17 height of the picture
//   18..20 zero
void MakePixHeader(BYTE header[kPixHeaderSize], DWORD streamLength, int width, int height) {
    std::memset(header, 0, kPixHeaderSize);
    std::memcpy(header, "PICTAVO\x1a", 8);
    header[8] = 1;
    for (int i = 0; i < 4; ++i) header[10 + i] = static_cast<BYTE>(streamLength >> (8 * i));
    header[14] = static_cast<BYTE>(width);
    header[15] = static_cast<BYTE>(width >> 8);
    header[16] = static_cast<BYTE>(height);
    header[17] = static_cast<BYTE>(height >> 8);
}
}  // namespace

bool WritePixFile(const std::string& path, const std::vector<BYTE>& jpeg, int width, int height) {
    BYTE header[kPixHeaderSize];
    MakePixHeader(header, static_cast<DWORD>(jpeg.size()), width, height);
    ImageFile file;
    return file.Create(path.c_str()) && file.Write(header, sizeof(header)) &&
           file.Write(jpeg.data(), static_cast<DWORD>(jpeg.size()));
}

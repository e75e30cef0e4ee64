#include "tools/photos/system/picture_file_io.h"

#include "saver/core/pix_format.h"
#include "saver/imagelib/image_file.h"

bool ReadWholeFile(const std::string& path, size_t limit, std::vector<BYTE>* bytes) {
    ImageFile file;
    if (!file.OpenForReading(path.c_str())) return false;
    const unsigned long long size = file.Size();
    if (size > limit) return false;
    bytes->resize(static_cast<size_t>(size));
    return file.ReadLarge(bytes->data(), bytes->size()) == bytes->size();
}

bool ReadFileStart(const std::string& path, size_t count, std::vector<BYTE>* bytes) {
    ImageFile file;
    if (!file.OpenForReading(path.c_str())) return false;
    bytes->resize(count);
    bytes->resize(file.ReadLarge(bytes->data(), count));
    return true;
}

bool WritePixFile(const std::string& path, const std::vector<BYTE>& jpeg, int width, int height) {
    BYTE header[kPixHeaderSize];
    MakePixHeader(header, static_cast<DWORD>(jpeg.size()), width, height);
    ImageFile file;
    return file.Create(path.c_str()) && file.Write(header, sizeof(header)) &&
           file.Write(jpeg.data(), static_cast<DWORD>(jpeg.size()));
}

#include "tools/photos/import/import_record.h"

#include <cstdlib>
#include <cstring>

#include "framework/code_page_text.h"
#include "saver/core/pix_format.h"
#include "tools/photos/metadata/jpeg_segments.h"

namespace {
constexpr char kRecordTitle[] = "pixtool import 1\n";
constexpr BYTE kMarker = 0xFF, kStartOfImage = 0xD8, kComment = 0xFE;

// The value of "key=value\n" in `text`; false when the line is missing.
bool Field(const std::string& text, const char* key, std::string* value) {
    const std::string prefix = std::string("\n") + key + "=";
    const size_t at = text.find(prefix);
    if (at == std::string::npos) return false;
    const size_t start = at + prefix.size();
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) return false;
    *value = text.substr(start, end - start);
    return true;
}

bool NumberField(const std::string& text, const char* key, unsigned long long* number) {
    std::string value;
    if (!Field(text, key, &value) || value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
        value.size() > 20)
        return false;
    *number = std::strtoull(value.c_str(), nullptr, 10);
    return true;
}

bool ParseRecord(const std::string& text, ImportRecord* record) {
    if (text.compare(0, std::strlen(kRecordTitle), kRecordTitle) != 0) return false;
    const std::string body = text.substr(std::strlen(kRecordTitle) - 1);
    unsigned long long width = 0, height = 0, quality = 0;
    if (!Field(body, "source", &record->sourcePath) || !NumberField(body, "size", &record->sourceSize) ||
        !NumberField(body, "modified", &record->sourceModified) || !NumberField(body, "width", &width) ||
        !NumberField(body, "height", &height) || !NumberField(body, "quality", &quality))
        return false;
    if (width > 65535 || height > 65535 || quality > 100) return false;
    record->box = {static_cast<int>(width), static_cast<int>(height)};
    record->quality = static_cast<int>(quality);
    return true;
}
}

std::string FormatImportRecord(const ImportRecord& record) {
    return std::string(kRecordTitle) + "source=" + record.sourcePath + "\nsize=" + std::to_string(record.sourceSize) +
           "\nmodified=" + std::to_string(record.sourceModified) + "\nwidth=" + std::to_string(record.box.width) +
           "\nheight=" + std::to_string(record.box.height) + "\nquality=" + std::to_string(record.quality) + "\n";
}

bool FindImportRecord(const BYTE* bytes, size_t size, ImportRecord* record) {
    if (size < kPixHeaderSize + 4) return false;
    const BYTE* stream = bytes + kPixHeaderSize;
    if (stream[0] != kMarker || stream[1] != kStartOfImage) return false;
    // The first comment is the record.
    bool parsed = false;
    VisitJpegSegments(stream + 2, size - kPixHeaderSize - 2, [&](BYTE marker, const BYTE* payload, size_t length) {
        if (marker != kComment) return false;
        parsed = ParseRecord(std::string(reinterpret_cast<const char*>(payload), length), record);
        return true;
    });
    return parsed;
}

bool SameSourcePath(const ImportRecord& a, const ImportRecord& b) {
    return FoldCase(a.sourcePath) == FoldCase(b.sourcePath);
}

bool IsUpToDate(const ImportRecord& made, const ImportRecord& wanted) {
    return SameSourcePath(made, wanted) && made.sourceSize == wanted.sourceSize &&
           made.sourceModified == wanted.sourceModified && made.box.width == wanted.box.width && made.box.height == wanted.box.height &&
           made.quality == wanted.quality;
}

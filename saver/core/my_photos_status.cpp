#include "saver/core/my_photos_status.h"

#include <cstdlib>

namespace {
constexpr char kTitle[] = "pixtool my photos 1\n";

// The number after "name=" up to the line end at `*at`, moving past the line.
bool NumberLine(const std::string& text, const char* name, size_t* at, unsigned long long limit,
                unsigned long long* value) {
    const std::string prefix = std::string(name) + "=";
    if (text.compare(*at, prefix.size(), prefix) != 0) return false;
    const size_t start = *at + prefix.size();
    const size_t end = text.find('\n', start);
    if (end == std::string::npos || end == start || end - start > 20) return false;
    for (size_t i = start; i < end; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const unsigned long long number = std::strtoull(text.c_str() + start, nullptr, 10);
    if (number > limit) return false;
    *value = number;
    *at = end + 1;
    return true;
}
}  // namespace

std::string FormatMyPhotosStatusFile(const MyPhotosStatusFile& status) {
    return std::string(kTitle) + "pictures=" + std::to_string(status.pictures) +
           "\nsaved=" + std::to_string(status.savedUtc) + "\n";
}

bool ParseMyPhotosStatusFile(const std::string& text, MyPhotosStatusFile* status) {
    const std::string title = kTitle;
    if (text.compare(0, title.size(), title) != 0) return false;
    size_t at = title.size();
    unsigned long long pictures = 0, saved = 0;
    if (!NumberLine(text, "pictures", &at, 0xFFFFFFFFull, &pictures) ||
        !NumberLine(text, "saved", &at, 0x7FFFFFFFFFFFFFFFull, &saved) || at != text.size())
        return false;
    status->pictures = static_cast<unsigned>(pictures);
    status->savedUtc = saved;
    return true;
}

#include "saver/core/folder_listing.h"

#include <cstring>

#include "saver/core/pix_format.h"

namespace {
constexpr char kMagic[] = "PIXLIST\x1A";
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
constexpr uint32_t kLayoutVersion = 1;
constexpr size_t kChecksumAt = 40;
constexpr size_t kHeaderSize = 44;

void Put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t Get32(const char* bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

uint64_t Get64(const char* bytes) { return static_cast<uint64_t>(Get32(bytes + 4)) << 32 | Get32(bytes); }

}  // namespace

uint32_t FolderListingChecksum(const char* bytes, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        if (i == kChecksumAt) i += 4;
        if (i >= size) break;
        hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
    }
    return hash;
}

std::string FormatFolderListing(const FolderListing& listing) {
    uint64_t namesBytes = 0;
    for (const CString& picture : listing.pictures) namesBytes += static_cast<uint64_t>(picture.GetLength()) + 1;
    namesBytes += static_cast<uint64_t>(listing.lastEntry.GetLength()) + 1;
    const uint64_t total = kHeaderSize + static_cast<uint64_t>(listing.directory.GetLength()) + namesBytes +
                           4 * static_cast<uint64_t>(listing.sorted.size());
    if (total > kMaxFolderListingBytes) return std::string();

    std::string bytes(kHeaderSize, '\0');
    bytes.reserve(static_cast<size_t>(total));
    std::memcpy(&bytes[0], kMagic, kMagicSize);
    Put32(bytes, 8, kLayoutVersion);
    Put32(bytes, 12, listing.locale);
    Put32(bytes, 16, static_cast<uint32_t>(listing.lastWrite));
    Put32(bytes, 20, static_cast<uint32_t>(listing.lastWrite >> 32));
    Put32(bytes, 24, static_cast<uint32_t>(listing.directory.GetLength()));
    Put32(bytes, 28, static_cast<uint32_t>(listing.pictures.size()));
    Put32(bytes, 32, static_cast<uint32_t>(namesBytes));
    Put32(bytes, 36, static_cast<uint32_t>(listing.sorted.size()));
    bytes += listing.directory.str();
    for (const CString& picture : listing.pictures) {
        bytes += picture.str();
        bytes += '\0';
    }
    bytes += listing.lastEntry.str();
    bytes += '\0';
    for (const int picture : listing.sorted) {
        bytes.append(4, '\0');
        Put32(bytes, bytes.size() - 4, static_cast<uint32_t>(picture));
    }
    Put32(bytes, kChecksumAt, FolderListingChecksum(bytes.data(), bytes.size()));
    return bytes;
}

BOOL ParseFolderListing(const char* bytes, size_t size, FolderListing* listing) {
    if (size < kHeaderSize || size > kMaxFolderListingBytes || std::memcmp(bytes, kMagic, kMagicSize) != 0 ||
        Get32(bytes + 8) != kLayoutVersion)
        return FALSE;
    const uint64_t directoryLength = Get32(bytes + 24), count = Get32(bytes + 28), namesBytes = Get32(bytes + 32),
                   sortedCount = Get32(bytes + 36);
    if (kHeaderSize + directoryLength + namesBytes + 4 * sortedCount != size) return FALSE;
    if (Get32(bytes + kChecksumAt) != FolderListingChecksum(bytes, size)) return FALSE;

    const char* at = bytes + kHeaderSize;
    if (std::memchr(at, '\0', static_cast<size_t>(directoryLength))) return FALSE;
    listing->directory = CString(at, static_cast<int>(directoryLength));
    listing->locale = Get32(bytes + 12);
    listing->lastWrite = Get64(bytes + 16);
    at += directoryLength;

    // Every name ends in a NUL: the pictures', then the last entry's, which closes the names.
    const char* const namesEnd = at + namesBytes;
    if (count >= namesBytes || namesEnd[-1] != '\0') return FALSE;
    listing->pictures.clear();
    listing->pictures.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const size_t length = std::strlen(at);
        if (at + length + 1 >= namesEnd) return FALSE;
        listing->pictures.emplace_back(at, static_cast<int>(length));
        if (!IsPictureFileName(listing->pictures.back())) return FALSE;
        at += length + 1;
    }
    const size_t lastLength = std::strlen(at);
    if (at + lastLength + 1 != namesEnd) return FALSE;
    listing->lastEntry = CString(at, static_cast<int>(lastLength));
    at = namesEnd;

    if (sortedCount != 0 && sortedCount != count) return FALSE;
    listing->sorted.assign(static_cast<size_t>(sortedCount), 0);
    std::vector<bool> seen(static_cast<size_t>(sortedCount), false);
    for (int& picture : listing->sorted) {
        const uint32_t index = Get32(at);
        at += 4;
        if (index >= sortedCount || seen[index]) return FALSE;
        seen[index] = true;
        picture = static_cast<int>(index);
    }
    return TRUE;
}

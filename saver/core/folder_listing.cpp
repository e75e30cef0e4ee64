#include "saver/core/folder_listing.h"

#include <cstring>

#include "saver/core/pix_format.h"

namespace {
constexpr char kMagic[] = "PIXLIST\x1A";
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
constexpr uint32_t kLayoutVersion = 3;
constexpr size_t kChecksumAt = 40;
constexpr size_t kHeaderSize = 48;

// Both constants must stay odd: multiplying by an odd number modulo 2^64 can be undone, and Step
// is a bijection only because of that.
constexpr uint64_t kPrime = 0x100000001B3ULL;
constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;

void Put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

void Put64(std::string& bytes, size_t at, uint64_t value) {
    Put32(bytes, at, static_cast<uint32_t>(value));
    Put32(bytes, at + 4, static_cast<uint32_t>(value >> 32));
}

uint32_t Get32(const char* bytes) {
    uint32_t value = 0;
    // Without the cast to unsigned char, a byte such as 0xFF could be read as -1 and set all the
    // higher bits.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

uint64_t Get64(const char* bytes) { return static_cast<uint64_t>(Get32(bytes + 4)) << 32 | Get32(bytes); }

uint64_t Rotate(uint64_t value, int bits) { return value << bits | value >> (64 - bits); }

// One step of a lane: a bijection of the lane for every input, so that a change of one
// input word always changes the lane.
uint64_t Step(uint64_t lane, uint64_t word) { return Rotate((lane ^ word) * kMix, 29) * kPrime; }
}  // namespace

PictureNames::PictureNames(std::initializer_list<const char*> names) {
    for (const char* name : names) Append(name, std::strlen(name));
}

void PictureNames::Append(const char* name, size_t length) {
    m_starts.push_back(m_bytes.size());
    m_bytes.append(name, length);
    m_bytes += '\0';
}

BOOL PictureNames::Assign(const char* bytes, size_t size, size_t count) {
    m_bytes.clear();
    m_starts.clear();
    // This also bounds the reserve below by the size of the data: 12 bytes can hold at most 12 / 5
    // = 2 names, so a count of 3 is refused before any memory is set aside for it.
    if (count > size / 5) return FALSE;  // the shortest picture name, ".pix", and its NUL
    m_starts.reserve(count);
    const char* const end = bytes + size;
    for (const char* at = bytes; at < end;) {
        const char* const nul = static_cast<const char*>(std::memchr(at, '\0', static_cast<size_t>(end - at)));
        if (!nul || m_starts.size() == count || !IsPictureFileName(at, static_cast<size_t>(nul - at))) {
            m_starts.clear();
            return FALSE;
        }
        m_starts.push_back(static_cast<size_t>(at - bytes));
        at = nul + 1;
    }
    if (m_starts.size() != count) {
        m_starts.clear();
        return FALSE;
    }
    // The text is copied only once every name has passed, so a refused block leaves both members
    // empty.
    m_bytes.assign(bytes, size);
    return TRUE;
}

// A name ends one byte before the next one starts, that byte being its NUL. With "a.pix" and
// "bc.pix" the starts are 0 and 6 and the text is 13 bytes, so the lengths are 6 - 0 - 1 = 5 and
// 13 - 6 - 1 = 6.
size_t PictureNames::LengthOf(size_t index) const {
    const size_t next = index + 1 < m_starts.size() ? m_starts[index + 1] : m_bytes.size();
    return next - m_starts[index] - 1;
}

// Bytes 40 to 47 are skipped because the result is stored there. Of 100 bytes, 0 to 39 go singly
// into lane 0, 48 to 79 form one block over the four lanes, and 80 to 99 go singly into lane 1.
// The size is mixed in before the lanes are joined.
uint64_t FolderListingChecksum(const char* bytes, size_t size) {
    uint64_t lanes[4] = {kMix, kPrime, ~kMix, ~kPrime};
    const size_t header = size < kChecksumAt ? size : kChecksumAt;
    for (size_t i = 0; i < header; ++i) lanes[0] = Step(lanes[0], static_cast<unsigned char>(bytes[i]));
    size_t at = size < kHeaderSize ? size : kHeaderSize;
    for (; size - at >= 32; at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t word;
            std::memcpy(&word, bytes + at + 8 * lane, sizeof(word));
            lanes[lane] = Step(lanes[lane], word);
        }
    }
    for (; at < size; ++at) lanes[1] = Step(lanes[1], static_cast<unsigned char>(bytes[at]));
    uint64_t sum = Step(kMix, size);
    for (const uint64_t lane : lanes) sum = Step(sum, lane);
    return sum;
}

std::string FormatFolderListing(const FolderListing& listing) {
    // The last entry is written after the pictures even when it is itself one of them, and its NUL
    // is the extra 1.
    const uint64_t namesBytes =
        listing.pictures.Bytes().size() + static_cast<uint64_t>(listing.lastEntry.GetLength()) + 1;
    const uint64_t total = kHeaderSize + static_cast<uint64_t>(listing.directory.GetLength()) + namesBytes +
                           4 * static_cast<uint64_t>(listing.sorted.size());
    if (total > kMaxFolderListingBytes) return std::string();

    std::string bytes(kHeaderSize, '\0');
    bytes.reserve(static_cast<size_t>(total));
    std::memcpy(&bytes[0], kMagic, kMagicSize);
    Put32(bytes, 8, kLayoutVersion);
    Put32(bytes, 12, listing.locale);
    Put64(bytes, 16, listing.lastWrite);
    Put32(bytes, 24, static_cast<uint32_t>(listing.directory.GetLength()));
    Put32(bytes, 28, static_cast<uint32_t>(listing.pictures.size()));
    Put32(bytes, 32, static_cast<uint32_t>(namesBytes));
    Put32(bytes, 36, static_cast<uint32_t>(listing.sorted.size()));
    bytes += listing.directory.str();
    bytes += listing.pictures.Bytes();
    bytes += listing.lastEntry.str();
    bytes += '\0';
    const size_t sortedAt = bytes.size();
    bytes.resize(sortedAt + 4 * listing.sorted.size());
    for (size_t i = 0; i < listing.sorted.size(); ++i)
        Put32(bytes, sortedAt + 4 * i, static_cast<uint32_t>(listing.sorted[i]));
    // This has to be the last write, since the checksum covers everything outside its own field.
    Put64(bytes, kChecksumAt, FolderListingChecksum(bytes.data(), bytes.size()));
    return bytes;
}

BOOL ParseFolderListing(const char* bytes, size_t size, FolderListing* listing) {
    if (size < kHeaderSize || size > kMaxFolderListingBytes || std::memcmp(bytes, kMagic, kMagicSize) != 0 ||
        Get32(bytes + 8) != kLayoutVersion)
        return FALSE;
    const uint64_t directoryLength = Get32(bytes + 24), count = Get32(bytes + 28), namesBytes = Get32(bytes + 32),
                   sortedCount = Get32(bytes + 36);
    // The sum is taken in 64 bits, where four 32-bit fields cannot wrap. Once it equals the size,
    // each part is known to lie within the bytes, which the pointer steps below rely on.
    if (kHeaderSize + directoryLength + namesBytes + 4 * sortedCount != size) return FALSE;
    if (Get64(bytes + kChecksumAt) != FolderListingChecksum(bytes, size)) return FALSE;
    if (sortedCount != 0 && sortedCount != count) return FALSE;

    const char* at = bytes + kHeaderSize;
    if (std::memchr(at, '\0', static_cast<size_t>(directoryLength))) return FALSE;
    listing->directory = CString(at, static_cast<int>(directoryLength));
    listing->locale = Get32(bytes + 12);
    listing->lastWrite = Get64(bytes + 16);
    at += directoryLength;

    // The names end with the last entry's, which the last NUL closes.
    if (namesBytes == 0 || at[namesBytes - 1] != '\0') return FALSE;
    // The walk back starts at the closing NUL and stops after the one before it. For "a.pix" and
    // "b.txt", 12 bytes with their NULs, it goes from 11 to 6: the last entry has 5 characters and
    // the pictures get the first 6 bytes. An empty folder has a single NUL here, giving an empty
    // last entry and no pictures.
    const char* lastEntry = at + namesBytes - 1;
    while (lastEntry > at && lastEntry[-1] != '\0') --lastEntry;
    const size_t lastLength = static_cast<size_t>(at + namesBytes - 1 - lastEntry);
    if (!listing->pictures.Assign(at, static_cast<size_t>(lastEntry - at), static_cast<size_t>(count))) return FALSE;
    listing->lastEntry = CString(lastEntry, static_cast<int>(lastLength));
    at += namesBytes;

    listing->sorted.resize(static_cast<size_t>(sortedCount));
    std::vector<unsigned char> seen(static_cast<size_t>(sortedCount), 0);
    for (int& picture : listing->sorted) {
        const uint32_t index = Get32(at);
        at += 4;
        // With as many indexes as pictures, each in range and none repeated, every picture appears
        // exactly once: 2, 0, 1 passes, while 2, 0, 2 fails at the second 2.
        if (index >= sortedCount || seen[index]) return FALSE;
        seen[index] = 1;
        picture = static_cast<int>(index);
    }
    return TRUE;
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>
#include "framework/cstring.h"

// The names of a folder's pictures in one block of text, each followed by a NUL, found by
// index: a folder of 100 000 pictures costs two allocations rather than one a name, and a
// kept listing becomes usable by checking its bytes instead of copying every name apart.
class PictureNames {
public:
    PictureNames() = default;
    PictureNames(std::initializer_list<const char*> names);

    void Append(const char* name, size_t length);
    // Takes `bytes` as the names when they are exactly `count` picture names, each followed
    // by a NUL; FALSE (and no names) otherwise.
    BOOL Assign(const char* bytes, size_t size, size_t count);

    size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }
    // The name at `index` (below size()), NUL-terminated.
    const char* operator[](size_t index) const { return m_bytes.data() + m_starts[index]; }
    size_t LengthOf(size_t index) const;
    // Every name followed by its NUL, in order.
    const std::string& Bytes() const { return m_bytes; }

    friend bool operator==(const PictureNames& a, const PictureNames& b) { return a.m_bytes == b.m_bytes; }

private:
    std::string m_bytes;
    std::vector<size_t> m_starts;
};

// A picture folder's listing as the saver keeps it in a file from one run to the next, so
// that a start in a folder of 100 000 pictures need not read the folder again while its
// last-write time says nothing changed in it. The file is a cache: anything in it that is
// not a whole, intact listing is ignored and the folder read again.
//
// Layout (numbers little-endian):
//   0..7    "PIXLIST" and 0x1A
//   8..11   layout version, 3 (the names in UTF-8 where the program runs in it)
//   12..15  the locale `sorted` was made for
//   16..23  the folder's last-write time
//   24..27  length of the folder's path
//   28..31  number of pictures
//   32..35  bytes of the names (the pictures', then the folder's last entry), each
//           followed by a NUL
//   36..39  number of indexes in the sort order (0, or one per picture)
//   40..47  checksum of every other byte of the file (FolderListingChecksum)
//   48..    the folder's path, the names, the sort order (4 bytes an index)
struct FolderListing {
    CString directory;
    uint64_t lastWrite = 0;  // the folder's last-write time, FILETIME units
    uint32_t locale = 0;     // the locale `sorted` was made for
    PictureNames pictures;   // the picture entries, in the order the file system returned them
    CString lastEntry;       // the folder's last entry in that order, whatever its kind
    std::vector<int> sorted;  // indexes of `pictures` in sort order, or none
};

// A listing beyond this size (about a million names) is neither kept nor read: a file that
// claims more is not one the saver wrote.
constexpr size_t kMaxFolderListingBytes = 64u << 20;

// The bytes of `listing`; empty when they would exceed kMaxFolderListingBytes.
std::string FormatFolderListing(const FolderListing& listing);
// The checksum that bytes 40..47 hold, over every other byte of `bytes`: four lanes of
// eight bytes at a time, so that checking a kept listing of a few megabytes costs a
// fraction of a millisecond; any one changed byte changes it.
uint64_t FolderListingChecksum(const char* bytes, size_t size);
// FALSE, leaving `listing` unspecified, for any bytes that are not a whole listing: a wrong
// title or version, a size or count that disagrees, a checksum that does not match, or a
// name among the pictures that is not a picture's, or a sort order that is not one of the
// pictures.
BOOL ParseFolderListing(const char* bytes, size_t size, FolderListing* listing);

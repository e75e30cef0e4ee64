#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/core/folder_listing.h"

namespace {

// The order {1, 0, 2} holds indices into the pictures and reads a.pix, b.pix, C.PIX, so letter
// case plays no part in it. The last entry of the folder is on purpose not a picture.
FolderListing Sample() {
    FolderListing listing;
    listing.directory = "C:\\Pictures";
    listing.lastWrite = 0x01D9ABCDEF012345ULL;
    listing.locale = 0x409;
    listing.pictures = {"b.pix", "a.pix", "C.PIX"};
    listing.lastEntry = "notes.txt";
    listing.sorted = {1, 0, 2};
    return listing;
}

BOOL Parse(const std::string& bytes, FolderListing* listing) {
    return ParseFolderListing(bytes.data(), bytes.size(), listing);
}

void Put32(std::string& bytes, size_t at, uint32_t value) {
    // Writes the lowest byte first: 4000, or 0x0FA0, becomes A0 0F 00 00. The caller must leave
    // room for four bytes from the offset on.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// `bytes` with a fresh checksum, as a file would look that was written wrongly on purpose.
std::string Sealed(std::string bytes) {
    // The old checksum is still in bytes 40 to 47 at this point, so the function has to give the
    // same result whatever those bytes hold. The last check of RefusesAFileThatDisagreesWithItself
    // depends on this.
    const uint64_t checksum = FolderListingChecksum(bytes.data(), bytes.size());
    Put32(bytes, 40, static_cast<uint32_t>(checksum));
    Put32(bytes, 44, static_cast<uint32_t>(checksum >> 32));
    return bytes;
}

TEST(FolderListing, ReadsBackWhatItWrites) {
    for (bool sorted : {true, false}) {
        FolderListing written = Sample();
        // A listing may come without a sort order. It is all or nothing: an order of some pictures
        // only is refused further down.
        if (!sorted) written.sorted.clear();
        FolderListing read;
        ASSERT_TRUE(Parse(FormatFolderListing(written), &read));
        EXPECT_EQ(read.directory, written.directory);
        EXPECT_EQ(read.lastWrite, written.lastWrite);
        EXPECT_EQ(read.locale, written.locale);
        EXPECT_EQ(read.pictures, written.pictures);
        EXPECT_EQ(read.lastEntry, written.lastEntry);
        EXPECT_EQ(read.sorted, written.sorted);
    }
    // A listing with nothing in it is still a valid file, unlike the empty string, which the
    // truncation loop below shows to be refused.
    FolderListing empty;
    FolderListing read;
    ASSERT_TRUE(Parse(FormatFolderListing(empty), &read));
    EXPECT_TRUE(read.pictures.empty());
}

// A file cut short anywhere, or with any one byte changed, is not a listing.
TEST(FolderListing, RefusesATruncatedOrDamagedFile) {
    const std::string good = FormatFolderListing(Sample());
    for (size_t length = 0; length < good.size(); ++length) {
        FolderListing read;
        EXPECT_FALSE(Parse(good.substr(0, length), &read)) << "cut at " << length;
    }
    for (size_t at = 0; at < good.size(); ++at) {
        std::string damaged = good;
        // Flips a single bit in one byte. The loop goes through the header, the checksum and the
        // names alike.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        FolderListing read;
        EXPECT_FALSE(Parse(damaged, &read)) << "byte " << at;
    }
    FolderListing read;
    // One byte too many is refused as well, so the size must match exactly.
    EXPECT_FALSE(Parse(good + "x", &read));
    EXPECT_FALSE(Parse("pix folder listing 1|409|1|C:|0|0|", &read)) << "the registry's old text";
}

// Bytes whose checksum is right but whose content is not a listing the saver writes.
TEST(FolderListing, RefusesAFileThatDisagreesWithItself) {
    const std::string good = FormatFolderListing(Sample());
    const struct {
        const char* what;
        size_t at;
        uint32_t value;
    } header[] = {
        {"the first layout version", 8, 1},
        {"the layout before names were UTF-8", 8, 2},
        {"a later layout version", 8, 4},
        {"more pictures than names", 28, 4},
        {"fewer pictures than names", 28, 2},
        {"more bytes of names than the file holds", 32, 4000},
    };
    for (const auto& c : header) {
        std::string bytes = good;
        Put32(bytes, c.at, c.value);
        FolderListing read;
        EXPECT_FALSE(Parse(Sealed(bytes), &read)) << c.what;
    }
    const struct {
        const char* what;
        std::vector<int> sorted;
    } orders[] = {
        {"a sort order of some pictures only", {1, 0}},
        {"a picture twice", {1, 1, 2}},
        {"a picture that is not there", {1, 0, 3}},
        {"a negative index", {1, 0, -1}},
    };
    for (const auto& c : orders) {
        FolderListing listing = Sample();
        listing.sorted = c.sorted;
        FolderListing read;
        EXPECT_FALSE(Parse(FormatFolderListing(listing), &read)) << c.what;
    }
    std::string unended = good;
    unended[48 + std::string("C:\\Pictures").size() + 5] = 'x';  // the NUL after "b.pix"
    FolderListing read;
    EXPECT_FALSE(Parse(Sealed(unended), &read)) << "a name without its end";
    FolderListing notPictures = Sample();
    notPictures.pictures = {"b.pix", "a.txt", "C.PIX"};
    EXPECT_FALSE(Parse(FormatFolderListing(notPictures), &read)) << "a picture that is no picture";
    EXPECT_TRUE(Parse(Sealed(good), &read)) << "sealing alone changes nothing";
}

TEST(FolderListing, AListingBeyondTheLimitIsNotWritten) {
    FolderListing huge;
    const std::string name = std::string(195, 'n') + ".pix";
    // A name has 199 characters and takes 200 bytes with its NUL. One name more than the limit
    // divided by 200 is therefore over the limit by the names alone.
    for (size_t i = 0; i < kMaxFolderListingBytes / 200 + 1; ++i) huge.pictures.Append(name.c_str(), name.size());
    // An empty string is how the formatter reports that it will not write the listing.
    EXPECT_TRUE(FormatFolderListing(huge).empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/core/folder_listing.h"

namespace {

FolderListing Sample() {
    FolderListing listing;
    listing.directory = "C:\\Pictures";
    listing.lastWrite = 0x01D9ABCDEF012345ULL;
    listing.locale = 0x409;
    listing.entries = {".", "..", "b.pix", "notes.txt", "a.pix", "C.PIX"};
    listing.sorted = {1, 0, 2};
    return listing;
}

TEST(FolderListing, ReadsBackWhatItWrites) {
    for (bool sorted : {true, false}) {
        FolderListing written = Sample();
        if (!sorted) written.sorted.clear();
        FolderListing read;
        ASSERT_TRUE(ParseFolderListing(FormatFolderListing(written), &read));
        EXPECT_EQ(read.directory, written.directory);
        EXPECT_EQ(read.lastWrite, written.lastWrite);
        EXPECT_EQ(read.locale, written.locale);
        EXPECT_EQ(read.entries, written.entries);
        EXPECT_EQ(read.sorted, written.sorted);
    }
    FolderListing empty;
    FolderListing read;
    ASSERT_TRUE(ParseFolderListing(FormatFolderListing(empty), &read));
    EXPECT_TRUE(read.entries.empty());
}

TEST(FolderListing, RefusesAnythingButAWholeListing) {
    const std::string good = FormatFolderListing(Sample()).str();
    const std::string bad[] = {
        "",
        "pix folder listing 2|409|1|C:|0|0|",
        good.substr(0, good.size() - 1),                    // the last separator missing
        good + "x|",                                        // more than the listing
        "pix folder listing 1|409|1|C:|2|a.pix|0|",         // fewer entries than counted
        "pix folder listing 1|409|1|C:|ffffffff|a.pix|0|",  // a count beyond the text
        "pix folder listing 1|409|1|C:|2|a.pix|b.pix|1|0|", // a sort order of some pictures only
        "pix folder listing 1|409|1|C:|2|a.pix|b.pix|2|0|0|",  // a picture twice
        "pix folder listing 1|409|1|C:|2|a.pix|b.pix|2|0|2|",  // a picture that is not there
        "pix folder listing 1|4G9|1|C:|0|0|",               // not a number
        "pix folder listing 1|100000000|1|C:|0|0|",         // a locale beyond 32 bits
        "pix folder listing 1|409|-1|C:|0|0|",
    };
    for (const std::string& text : bad) {
        FolderListing read;
        EXPECT_FALSE(ParseFolderListing(text.c_str(), &read)) << text;
    }
}

}  // namespace

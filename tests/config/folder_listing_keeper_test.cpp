#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <initializer_list>
#include <string>

#include "framework/win_handles.h"
#include "saver/config/folder_listing_keeper.h"
#include "saver/core/folder_cache.h"
#include "saver/core/folder_listing.h"
#include "saver/core/kept_listing_file.h"
#include "tests/support/folder_listing.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"

namespace {

// A folder holding `names`, unchanged for a minute, with no listing kept for it.
std::string PictureFolder(const char* scratch, std::initializer_list<const char*> names) {
    const std::string dir = ScratchDir(scratch);
    for (const char* name : names) std::ofstream(dir + "\\" + name) << "x";
    SetFolderTimeMinuteAgo(dir);
    ForgetKeptListing(dir.c_str());
    return dir;
}

bool Kept(const std::string& dir) {
    return ::GetFileAttributesA(KeptListingPath(dir.c_str())) != INVALID_FILE_ATTRIBUTES;
}

// The file the saver keeps when it reads the folder itself.
Bytes SaversOwnListing(const std::string& dir) {
    ForgetKeptListing(dir.c_str());
    FolderCache saver;
    UniqueFind scan;
    saver.Refresh(dir.c_str(), scan);
    saver.SortedPictures();
    saver.Keep();
    return ReadFileBytes(KeptListingPath(dir.c_str()).str());
}

// An applied folder's listing is kept, and it is the very file the saver would make.
TEST(FolderListingKeeper, KeepsTheSaversOwnListingOfAnAppliedFolder) {
    const std::string dir = PictureFolder("keeper_applied", {"b.pix", "a.pix", "c.PIX", "notes.txt"});
    {
        FolderListingKeeper keeper;
        keeper.Read(dir.c_str());
        keeper.Keep(dir.c_str());
    }
    ASSERT_TRUE(Kept(dir));
    FolderListing kept;
    ASSERT_TRUE(ReadKeptListing(dir.c_str(), &kept));
    EXPECT_EQ(kept.pictures.size(), 3u);
    EXPECT_EQ(kept.sorted.size(), 3u) << "sorted, as the saver's first change would leave it";
    const Bytes sheets = ReadFileBytes(KeptListingPath(dir.c_str()).str());
    EXPECT_EQ(sheets, SaversOwnListing(dir));
}

// Folders chosen but never applied leave nothing behind; of several chosen, the applied
// one is kept, whenever it was applied.
TEST(FolderListingKeeper, KeepsOnlyTheAppliedFolder) {
    const std::string first = PictureFolder("keeper_first", {"a.pix"});
    const std::string second = PictureFolder("keeper_second", {"b.pix"});
    const std::string third = PictureFolder("keeper_third", {"c.pix"});
    {
        FolderListingKeeper keeper;
        keeper.Read(first.c_str());
        keeper.Read(second.c_str());
        keeper.Keep(second.c_str());
        keeper.Read(third.c_str());
    }
    EXPECT_FALSE(Kept(first));
    EXPECT_TRUE(Kept(second));
    EXPECT_FALSE(Kept(third));
    {
        FolderListingKeeper keeper;
        keeper.Read(first.c_str());
    }
    EXPECT_FALSE(Kept(first));
}

}  // namespace

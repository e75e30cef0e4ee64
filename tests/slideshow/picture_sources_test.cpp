#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/folder_creation.h"
#include "framework/win_handles.h"
#include "saver/core/folder_cache.h"
#include "saver/core/folder_listing.h"
#include "saver/core/folder_names_nt.h"
#include "saver/core/folder_scan.h"
#include "saver/core/kept_listing_file.h"
#include "saver/core/my_photos.h"
#include "saver/core/picture_round.h"
#include "saver/core/pix_format.h"
#include "saver/settings/setting_values.h"
#include "saver/slideshow/current_file_advance.h"
#include "tests/support/folder_listing.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/saver_app_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

class PictureSources : public SaverAppTest {
protected:
    // Folder mode on a fresh scratch folder holding `names` (created in that order).
    std::string FolderWith(const char* scratch, const std::vector<std::string>& names, int order) {
        const std::string dir = ScratchDir(scratch);
        for (const std::string& name : names) WriteFile(dir + "\\" + name);
        SaverSettings& s = Load();
        s.FileMode = 1;
        s.Directory = dir.c_str();
        s.DirChangeMode = order;
        return dir;
    }

    std::string Advance() {
        EXPECT_TRUE(app.AdvanceCurrentFile());
        EXPECT_FALSE(app.m_hFindScan);
        return app.Settings().CurrentFile.str();
    }
};

TEST_F(PictureSources, FileListStepsAndWritesEachMove) {
    WriteSaverString("Files", "C:\\P.pix|C:\\Q.pix|C:\\R.pix|");
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"C:\\P.pix", "C:\\Q.pix"}, {"C:\\R.pix", "C:\\P.pix"}, {"C:\\gone.pix", "C:\\P.pix"},
                 {"", "C:\\P.pix"}};
    for (const auto& c : cases) {
        Load().CurrentFile = c.from;
        EXPECT_EQ(Advance(), c.to) << c.from;
        EXPECT_EQ(RegistryCurrentFile(), c.to) << c.from;
    }
}

TEST_F(PictureSources, FileListSubstringFindsTheLongerPathFirst) {
    WriteSaverString("Files", "C:\\x.pix2|C:\\x.pix|");
    Load().CurrentFile = "C:\\x.pix";
    EXPECT_EQ(Advance(), "C:\\x.pix");
}

TEST_F(PictureSources, EmptyFileListWritesAnEmptyCurrentFile) {
    WriteSaverString("Current File", "C:\\old.pix");
    Load();
    EXPECT_EQ(Advance(), "");
    EXPECT_EQ(RegistryCurrentFile(), "");
}

TEST_F(PictureSources, FileListWithoutSeparators) {
    WriteSaverString("Files", "C:\\only.pix");
    Load().CurrentFile = "C:\\only.pix";
    EXPECT_EQ(Advance(), "C:\\only.pix");
    app.Settings().CurrentFile = "C:\\else.pix";
    EXPECT_EQ(Advance(), "C:\\only.pix");
}

TEST_F(PictureSources, IsInFileList) {
    WriteSaverString("Files", "C:\\P.pix|C:\\Q.pix|");
    Load();
    EXPECT_TRUE(app.IsInFileList("C:\\Q.pix"));
    EXPECT_TRUE(app.IsInFileList("P.pix"));
    EXPECT_FALSE(app.IsInFileList("c:\\q.pix"));
    EXPECT_FALSE(app.IsInFileList(""));
}

TEST_F(PictureSources, PictureNames) {
    EXPECT_TRUE(CPictureSaverApp::IsPictureName("PHOTO.PIX"));
    EXPECT_TRUE(CPictureSaverApp::IsPictureName("photo.pix"));
    EXPECT_FALSE(CPictureSaverApp::IsPictureName("photo.jpg"));
    EXPECT_FALSE(CPictureSaverApp::IsPictureName("photo"));
}

TEST_F(PictureSources, FolderAlphabeticalWraps) {
    const std::string dir = FolderWith("sources_alpha", {"b.pix", "a.pix", "c.pix", "notes.txt", "d"}, 0);
    for (const char* expected : {"a.pix", "b.pix", "c.pix", "a.pix"}) {
        EXPECT_EQ(Advance(), dir + "\\" + expected);
        EXPECT_EQ(RegistryCurrentFile(), dir + "\\" + expected);
    }
}

TEST_F(PictureSources, FolderUpperCaseExtensionCounts) {
    const std::string dir = FolderWith("sources_case", {"PHOTO.PIX", "photo.jpg", "photo"}, 0);
    EXPECT_EQ(Advance(), dir + "\\PHOTO.PIX");
    EXPECT_EQ(Advance(), dir + "\\PHOTO.PIX");
}

TEST_F(PictureSources, FolderOrderFollowsTheSystemStringSort) {
    // Letter case does not decide before the letters do, and a hyphen is a symbol sorted
    // before the full stop (byte order would put B first; a word sort would ignore the hyphen).
    const std::string dir = FolderWith("sources_sort", {"c.pix", "B.pix", "a.pix", "ab.pix", "a-c.pix"}, 0);
    for (const char* expected : {"a-c.pix", "a.pix", "ab.pix", "B.pix", "c.pix", "a-c.pix"})
        EXPECT_EQ(Advance(), dir + "\\" + expected);
}

TEST_F(PictureSources, FolderRandomWithOnePicture) {
    const std::string dir = FolderWith("sources_one", {"only.pix", "other.txt"}, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Advance(), dir + "\\only.pix");
}

TEST_F(PictureSources, FolderRandomPicksAPictureOfTheFolder) {
    const std::string dir = FolderWith("sources_random", {"a.pix", "b.pix", "c.pix", "x.txt"}, 1);
    for (int i = 0; i < 5; ++i) {
        const std::string picked = Advance();
        EXPECT_TRUE(picked == dir + "\\a.pix" || picked == dir + "\\b.pix" || picked == dir + "\\c.pix") << picked;
        EXPECT_EQ(RegistryCurrentFile(), picked);
    }
}

TEST_F(PictureSources, FolderWithoutPicturesEmptiesInMemoryOnly) {
    const std::string dir = FolderWith("sources_none", {"a.txt"}, 0);
    WriteSaverString("Current File", "C:\\kept.pix");
    app.Settings().CurrentFile = "C:\\kept.pix";
    EXPECT_FALSE(app.AdvanceCurrentFile());
    EXPECT_EQ(app.Settings().CurrentFile, "");
    EXPECT_EQ(RegistryCurrentFile(), "C:\\kept.pix");
    EXPECT_FALSE(app.m_hFindScan);
}

TEST_F(PictureSources, MissingFolderIsAFolderWithoutPictures) {
    SaverSettings& s = Load();
    s.FileMode = 1;
    s.Directory = (ScratchDir("sources_missing") + "\\does-not-exist").c_str();
    s.CurrentFile = "C:\\kept.pix";
    EXPECT_FALSE(app.AdvanceCurrentFile());
    EXPECT_EQ(s.CurrentFile, "");
}

TEST_F(PictureSources, EmptyDirectoryChangesNothing) {
    SaverSettings& s = Load();
    s.FileMode = 1;
    s.CurrentFile = "C:\\kept.pix";
    EXPECT_FALSE(app.AdvanceCurrentFile());
    EXPECT_EQ(s.CurrentFile, "C:\\kept.pix");
    EXPECT_EQ(RegistryCurrentFile(), "<missing>");
}

TEST_F(PictureSources, AnOpenScanIsClosedBeforeANewOne) {
    const std::string dir = FolderWith("sources_stale", {"a.pix"}, 0);
    WIN32_FIND_DATAA data;
    app.m_hFindScan.reset(::FindFirstFileA((dir + "\\*.*").c_str(), &data));
    ASSERT_TRUE(app.m_hFindScan);
    EXPECT_EQ(Advance(), dir + "\\a.pix");
}

// The quick names-only listing must give exactly the entries a find scan gives: pictures,
// other files, hidden ones, a subfolder, and names with spaces, dots and high ANSI letters.
// The long name takes what room the build folder's path leaves within MAX_PATH, 200 letters at most.
TEST_F(PictureSources, NamesOnlyListingGivesTheFindScansEntries) {
    const size_t folderPath = BinaryPath("test-scratch/sources_names_only").size() + 1;
    const std::string longName = std::string(std::min<size_t>(200, MAX_PATH - 1 - folderPath - 4), 'n') + ".pix";
    const std::string dir = FolderWith("sources_names_only",
                                       {"a.pix", "B.JPG", "notes.txt", "no extension", ".leading.pix", "two..dots.pix",
                                        "sp ace.pix", "\xc3\xa9t\xc3\xa9 caf\xc3\xa9.pix", "trailing.pix.bak", longName},
                                       0);
    ASSERT_TRUE(::CreateDirectoryA((dir + "\\sub folder.pix").c_str(), nullptr));
    WriteFile(dir + "\\hidden.pix");
    ASSERT_TRUE(::SetFileAttributesA((dir + "\\hidden.pix").c_str(), FILE_ATTRIBUTE_HIDDEN));

    std::vector<CString> quick;
    ASSERT_TRUE(ReadFolderNamesOnly(dir.c_str(), &quick));
    UniqueFind scan;
    std::vector<CString> scanned = ReadFolderEntries(dir.c_str(), scan);
    auto sorted = [](std::vector<CString> names) {
        std::vector<std::string> plain;
        for (const CString& name : names) plain.push_back(name.str());
        std::sort(plain.begin(), plain.end());
        return plain;
    };
    EXPECT_EQ(sorted(quick), sorted(scanned));
    EXPECT_EQ(scanned.size(), 14u) << "ten files, the hidden one, the subfolder, . and ..";

    std::vector<CString> none = {"left over"};
    EXPECT_FALSE(ReadFolderNamesOnly((dir + "\\missing").c_str(), &none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(ReadFolderNamesOnly((dir + "\\a.pix").c_str(), &none)) << "a file is no folder";
}

// The folder is made by the build (make_large_folder.cmake): p00000.pix to p09999.pix, with
// every name ending in 9 a .txt file.
TEST_F(PictureSources, LargeFolderStepsInOrder) {
    const std::string dir = BinaryPath("test-fixtures/large_folder");
    SaverSettings& s = Load();
    s.FileMode = 1;
    s.Directory = dir.c_str();
    s.CurrentFile = (dir + "\\p00007.pix").c_str();
    EXPECT_EQ(Advance(), dir + "\\p00008.pix");
    EXPECT_EQ(Advance(), dir + "\\p00010.pix");
    s.CurrentFile = (dir + "\\p09998.pix").c_str();
    EXPECT_EQ(Advance(), dir + "\\p00000.pix");
    s.DirChangeMode = 1;
    const std::string picked = Advance();
    EXPECT_EQ(picked.substr(picked.size() - 4), ".pix");
}

// A folder whose time lies well in the past: its listing is kept between changes, and a
// picture added to it afterwards is still found, since adding it moves the folder's time.
// My Photos shows the pictures the import made, as a directory's: in its orders, and a
// picture the import adds between two changes joins at the next one.
TEST_F(PictureSources, MyPhotosShowsTheImportsPicturesAsAFolder) {
    const std::string dir = MyPhotosPictureFolder();
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(CreateFolderPath(dir));
    for (const FolderEntry& entry : ListFolder(dir + "\\*")) ::DeleteFileA((dir + "\\" + entry.name).c_str());
    for (const char* name : {"b.pix", "a.pix", "notes.txt"}) WriteFile(dir + "\\" + name);
    SetFolderTimeMinuteAgo(dir);
    SaverSettings& s = Load();
    s.FileMode = SOURCE_MY_PHOTOS;
    s.Directory = "C:\\not\\this\\one";
    s.DirChangeMode = ORDER_ALPHABETICAL;
    EXPECT_TRUE(ShowsFolder(s));
    EXPECT_EQ(Advance(), dir + "\\a.pix");
    EXPECT_EQ(Advance(), dir + "\\b.pix");
    WriteFile(dir + "\\c.pix");
    EXPECT_EQ(Advance(), dir + "\\c.pix") << "a new picture joins at the next change";
    EXPECT_EQ(RegistryCurrentFile(), dir + "\\c.pix");
    s.DirChangeMode = ORDER_RANDOM_ONCE;
    EXPECT_TRUE(ShowsShuffledRound(s));
    for (const FolderEntry& entry : ListFolder(dir + "\\*")) ::DeleteFileA((dir + "\\" + entry.name).c_str());
    EXPECT_FALSE(app.AdvanceCurrentFile()) << "no pictures yet";
}

TEST_F(PictureSources, AKeptFolderListingFollowsAPictureAddedLater) {
    const std::string dir = FolderWith("sources_kept", {"a.pix", "c.pix"}, 0);
    SetFolderTimeMinuteAgo(dir);
    SaverSettings& s = app.Settings();
    s.CurrentFile = (dir + "\\a.pix").c_str();
    EXPECT_EQ(Advance(), dir + "\\c.pix");
    EXPECT_EQ(Advance(), dir + "\\a.pix");
    WIN32_FIND_DATAA data;
    app.m_hFindScan.reset(::FindFirstFileA((dir + "\\*.*").c_str(), &data));
    EXPECT_EQ(Advance(), dir + "\\c.pix") << "the kept listing; the stale scan is closed";
    WriteFile(dir + "\\b.pix");
    s.CurrentFile = (dir + "\\a.pix").c_str();
    EXPECT_EQ(Advance(), dir + "\\b.pix");
}

// The kept sort keys must order every pair of names as the system's comparison does.
TEST_F(PictureSources, SortKeysOrderNamesAsTheSystemComparisonDoes) {
    const char* names[] = {"a.pix", "A.pix", "a-c.pix", "ab.pix", "a b.pix", "a_b.pix", "a'b.pix", "10.pix",
                           "9.pix", "\xc3\xa9t\xc3\xa9.pix", "ete.pix", "\xc3\x89TE.pix", "z.pix", "~.pix", "[x].pix",
                           "\xc3\x9f.pix", "ss.pix", "\xc3\xa6.pix", "ae.pix", "a.pix2", ".pix", "",
                           "\xe5\x86\x99\xe7\x9c\x9f.pix", "\xd0\xa4\xd0\xbe\xd1\x82\xd0\xbe.pix", "\xce\xa6\xcf\x89\xcf\x84\xce\xbf.pix",
                           "\xf0\x9f\x8c\x85.pix", "\xc5\x81\xc3\xb3" "d\xc5\xba.pix"};
    auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const char* a : names) {
        for (const char* b : names) {
            const int system =
                ::CompareStringA(LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT | LOCALE_USE_CP_ACP, a, -1, b, -1) - CSTR_EQUAL;
            EXPECT_EQ(sign(SortKeyOf(a).compare(SortKeyOf(b))), sign(system)) << a << " / " << b;
        }
    }
}

// The choices as the saver's rules state them, from a find scan of the folder and the
// system's comparison, one name against another: what the kept listing's binary searches
// must reproduce.
struct FullScan {
    std::vector<CString> entries;
    std::vector<CString> pictures;

    explicit FullScan(const std::string& dir) {
        UniqueFind scan;
        entries = ReadFolderEntries(dir.c_str(), scan);
        for (const CString& entry : entries) {
            if (IsPictureFileName(entry)) pictures.push_back(entry);
        }
    }

    static int Compare(const CString& a, const CString& b) {
        return ::CompareStringA(LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT | LOCALE_USE_CP_ACP, a, -1, b, -1) - CSTR_EQUAL;
    }

    // The picture sorting immediately after the reference name, else the first; the
    // earliest in enumeration order among names that sort alike.
    CString AlphabeticalAfter(const CString& current) const {
        bool found = false;
        for (const CString& picture : pictures) found = found || picture == current;
        const CString reference = found || entries.empty() ? current : entries.back();
        const CString* next = nullptr;
        for (const CString& picture : pictures) {
            if (Compare(picture, reference) > 0 && (!next || Compare(picture, *next) < 0)) next = &picture;
        }
        if (next) return *next;
        for (const CString& picture : pictures) {
            if (!next || Compare(picture, *next) < 0) next = &picture;
        }
        return *next;
    }
};

// Awkward names (the file system here ignores letter case, so no two differ in case
// alone): letter case, several dots, a name that is only an extension, accented letters,
// names in other scripts and an emoji, a soft hyphen (which the system's comparison passes
// over, so "a\xc2\xad" "b.pix" sorts alike to "ab.pix"), a folder named like a picture, and
// entries that are not pictures. From a kept listing, every start chooses what a full scan
// chooses.
TEST_F(PictureSources, TheKeptSortOrderChoosesAsAFullScanDoes) {
    const std::vector<std::string> files = {
        "ab.pix",   "b.pix",    "a\xc2\xad" "b.pix", "AC.pix",  "a.b.pix",   "a..b.pix",     ".pix",
        "\xc3\xa9t\xc3\xa9.pix", "\xc3\x89TE.PIX", "ete.pix", "\xc3\x9f.pix", "ss.pix", "10.pix", "9.pix",
        "a b.pix", "x.PiX",    "~.pix",    "notes.txt", "b.pix.txt", "zz",
        "\xe5\x86\x99\xe7\x9c\x9f.pix", "\xd0\xa4\xd0\xbe\xd1\x82\xd0\xbe.pix", "\xce\xa6\xcf\x89\xcf\x84\xce\xbf.pix",
        "\xf0\x9f\x8c\x85.pix", "\xc5\x81\xc3\xb3" "d\xc5\xba.pix"};
    const std::string dir = FolderWith("sources_awkward", files, ORDER_ALPHABETICAL);
    ASSERT_TRUE(::CreateDirectoryA((dir + "\\sub.pix").c_str(), nullptr));
    SetFolderTimeMinuteAgo(dir);
    ForgetKeptListing(dir.c_str());
    const FullScan scan(dir);
    ASSERT_EQ(scan.pictures.size(), 23u) << "the folder sub.pix is a picture";
    {
        FolderCache firstRun;
        ASSERT_TRUE(AdvanceToNextPicture(app, app.m_hFindScan, firstRun));
    }
    FolderListing kept;
    ASSERT_TRUE(ReadKeptListing(dir.c_str(), &kept));
    ASSERT_EQ(kept.sorted.size(), scan.pictures.size());

    std::vector<CString> currents = scan.entries;
    for (const char* other : {"", "gone.pix", "a\xc2\xad\xc2\xad" "b.pix", "AB.PIX", "zzz.pix"}) currents.push_back(other);
    SaverSettings& s = app.Settings();
    for (const CString& current : currents) {
        for (const int order : {ORDER_ALPHABETICAL, ORDER_RANDOM_ONCE}) {
            s.DirChangeMode = order;
            s.RoundSeed = 12345;
            s.CurrentFile = current.IsEmpty() ? CString() : CString(dir.c_str()) + "\\" + current;
            const int inRound = NextInRound(scan.pictures, current, s.RoundSeed);
            if (order == ORDER_RANDOM_ONCE && inRound < 0) continue;  // a new round, from a new seed
            const CString expected = order == ORDER_ALPHABETICAL ? scan.AlphabeticalAfter(current)
                                                                 : scan.pictures[static_cast<size_t>(inRound)];
            FolderCache nextRun;
            ASSERT_TRUE(AdvanceToNextPicture(app, app.m_hFindScan, nextRun));
            EXPECT_EQ(s.CurrentFile, CString(dir.c_str()) + "\\" + expected) << "after \"" << current << "\", order " << order;
        }
    }
}

// A start in a folder that has not changed takes the listing the last run kept in its file;
// a listing of another time is not taken.
TEST_F(PictureSources, AFolderListingIsKeptForTheNextRun) {
    const std::string dir = FolderWith("sources_kept_runs", {"b.pix", "a.pix"}, 0);
    SetFolderTimeMinuteAgo(dir);
    app.Settings().CurrentFile = (dir + "\\a.pix").c_str();
    ForgetKeptListing(dir.c_str());
    FolderCache firstRun;
    ASSERT_TRUE(AdvanceToNextPicture(app, app.m_hFindScan, firstRun));
    EXPECT_EQ(app.Settings().CurrentFile, (dir + "\\b.pix").c_str());
    FolderListing kept;
    ASSERT_TRUE(ReadKeptListing(dir.c_str(), &kept));
    EXPECT_EQ(kept.directory, dir.c_str());
    EXPECT_EQ(kept.sorted.size(), 2u) << "the sort order is kept with the listing";
    const std::string path = KeptListingPath(dir.c_str()).str();
    EXPECT_EQ(path.find("sources_kept_runs"), std::string::npos) << "the folder's path is no part of the name";

    // What the next run finds is what was kept, as long as the folder's time is the same.
    kept.pictures = {"a.pix", "z.pix"};
    kept.sorted = {0, 1};
    for (const bool sameTime : {true, false}) {
        FolderListing written = kept;
        if (!sameTime) written.lastWrite += 1;
        ASSERT_TRUE(WriteKeptListing(written));
        app.Settings().CurrentFile = (dir + "\\a.pix").c_str();
        FolderCache nextRun;
        ASSERT_TRUE(AdvanceToNextPicture(app, app.m_hFindScan, nextRun));
        EXPECT_EQ(app.Settings().CurrentFile, (dir + (sameTime ? "\\z.pix" : "\\b.pix")).c_str());
        EXPECT_FALSE(app.m_hFindScan);
    }
}

// A kept file that is cut short, damaged, of another folder or not a listing at all is
// passed over: the folder is read again, the right picture chosen, and the file made anew.
TEST_F(PictureSources, AKeptListingThatIsNotWholeIsIgnored) {
    const std::string dir = FolderWith("sources_kept_bad", {"b.pix", "a.pix", "c.pix"}, 0);
    SetFolderTimeMinuteAgo(dir);
    const std::string path = KeptListingPath(dir.c_str()).str();
    ASSERT_FALSE(path.empty());
    app.Settings().CurrentFile = (dir + "\\a.pix").c_str();
    FolderCache firstRun;
    ASSERT_TRUE(AdvanceToNextPicture(app, app.m_hFindScan, firstRun));
    const Bytes good = ReadFileBytes(path);
    ASSERT_GT(good.size(), 44u);

    // A listing that would choose z.pix after a.pix, had it been taken.
    FolderListing lure;
    ASSERT_TRUE(ReadKeptListing(dir.c_str(), &lure));
    lure.pictures = {"a.pix", "z.pix"};
    lure.sorted = {0, 1};
    lure.directory = (dir + "x").c_str();
    std::string foreign = FormatFolderListing(lure);
    lure.directory = dir.c_str();
    const std::string lureBytes = FormatFolderListing(lure);
    std::string damaged = lureBytes;
    damaged[damaged.size() - 9] ^= 1;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", lureBytes.substr(0, lureBytes.size() - 3)},
        {"a byte changed", damaged},
        {"another folder's", foreign},
        {"not a listing", std::string(5000, 'x')},
        {"the registry's old text", "pix folder listing 1|409|1|" + dir + "|2|a.pix|z.pix|0|"},
    };
    for (const auto& c : cases) {
        WriteFile(path, c.bytes);
        app.Settings().CurrentFile = (dir + "\\a.pix").c_str();
        FolderCache nextRun;
        ASSERT_TRUE(AdvanceToNextPicture(app, app.m_hFindScan, nextRun)) << c.what;
        EXPECT_EQ(app.Settings().CurrentFile, (dir + "\\b.pix").c_str()) << c.what;
        EXPECT_EQ(ReadFileBytes(path), good) << c.what << ": the listing is kept anew";
    }
}

// Loading the settings removes the listing that used to be kept in the registry.
TEST_F(PictureSources, TheRegistryListingIsRemoved) {
    WriteSaverString("Folder Listing", "pix folder listing 1|409|1|C:\\x|0|0|");
    Load();
    std::string text;
    EXPECT_FALSE(ReadSaverString("Folder Listing", &text));
    WriteSaverString("Current File", "C:\\kept.pix");
    EXPECT_EQ(Load().CurrentFile, "C:\\kept.pix");
}

}  // namespace


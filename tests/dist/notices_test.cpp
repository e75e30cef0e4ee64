#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/dist/library_notices.h"
#include "tests/dist/linker_map.h"
#include "tests/support/wine_paths.h"

// The distribution as built: every library the linker put into a shipped program has its
// licence notice in Notices/, as the link maps of the programs tell.

namespace {

struct ShippedProgram {
    const char* name;  // as the distribution names it
    const char* map;   // the linker's map, beside the program in the build
};
const ShippedProgram kPrograms[] = {
    {"Pictavo Velorin.SCR", "saver/Images.scr.map"},
    {"Setup.exe", "setup/Setup.exe.map"},
    {"pixtool.exe", "tools/pixtool.exe.map"},
    {"avutil-57.dll", PIX_DEPS_IN_BUILD "bin/avutil-57.dll.map"},
    {"avcodec-59.dll", PIX_DEPS_IN_BUILD "bin/avcodec-59.dll.map"},
    {"libheif.dll", PIX_DEPS_IN_BUILD "bin/libheif.dll.map"},
};

std::string NoticesPath(const std::string& name) { return BinaryPath("dist/Notices/" + name); }

// A file that can't be opened gives an empty text, so a search for a required word in it fails.
// Binary mode keeps the bytes as they are, which the comparison of DLLs relies on.
std::string TextOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The result points into the vector, which must outlive it and stay unchanged. If several
// libraries name the file, the first in the list wins.
const LibraryNotice* LibraryWith(const std::vector<LibraryNotice>& libraries, const std::string& file) {
    for (const LibraryNotice& library : libraries)
        if (library.files.count(file)) return &library;
    return nullptr;
}

TEST(LibraryNotices, EveryFileALinkTookFromOutsideTheBuildHasItsLibrarysNotice) {
    const std::vector<LibraryNotice> libraries = ReadLibraryNotices(NoticesPath("Libraries.txt"));
    ASSERT_FALSE(libraries.empty());
    for (const ShippedProgram& program : kPrograms) {
        const std::set<std::string> linked = ExternalFilesLinked(BinaryPath(program.map), PIX_DEPS_IN_BUILD);
        // A map that can't be read gives an empty set, and the loop below would then pass without
        // having checked a file.
        ASSERT_FALSE(linked.empty()) << program.map;
        for (const std::string& file : linked) {
            const LibraryNotice* library = LibraryWith(libraries, file);
            // This has to be an ASSERT, because the next line reads through the pointer.
            ASSERT_NE(library, nullptr) << file << ", linked into " << program.name << ", has no notice";
            EXPECT_TRUE(library->programs.count(program.name)) << file << " is not said to be in " << program.name;
        }
    }
}

TEST(LibraryNotices, EveryNoticeTheListNamesIsACopyrightFileBesideIt) {
    const std::vector<LibraryNotice> libraries = ReadLibraryNotices(NoticesPath("Libraries.txt"));
    ASSERT_FALSE(libraries.empty());
    for (const LibraryNotice& library : libraries) {
        const std::string text = TextOf(NoticesPath(library.noticeFile));
        EXPECT_NE(text.find("Copyright"), std::string::npos) << library.noticeFile;
        EXPECT_NE(text.find("License"), std::string::npos) << library.noticeFile;
        // A library with no program named would say nothing about where its code went.
        EXPECT_FALSE(library.programs.empty()) << library.noticeFile;
    }
}

// The DLLs a user may replace, with the Debian source package each is built from: its DLLs
// and nothing else are said to hold its code.
struct LgplDll {
    const char* dll;
    const char* package;
    std::set<std::string> packageDlls;
};
const LgplDll kLgplDlls[] = {
    {"avutil-57.dll", "ffmpeg", {"avutil-57.dll", "avcodec-59.dll"}},
    {"avcodec-59.dll", "ffmpeg", {"avutil-57.dll", "avcodec-59.dll"}},
    {"libheif.dll", "libheif", {"libheif.dll"}},
};

TEST(LibraryNotices, TheLgplDllsShipBesidePixtoolEachWithItsOwnLicence) {
    const std::vector<LibraryNotice> libraries = ReadLibraryNotices(NoticesPath("Libraries.txt"));
    for (const LgplDll& shipped : kLgplDlls) {
        const std::string dll = shipped.dll;
        SCOPED_TRACE(dll);
        EXPECT_EQ(TextOf(BinaryPath("dist/" + dll)), TextOf(BinaryPath("tools/" + dll)));
        const LibraryNotice* library = LibraryWith(libraries, dll);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->programs, shipped.packageDlls);
        EXPECT_EQ(library->noticeFile, std::string(shipped.package) + ".copyright");
        EXPECT_NE(TextOf(NoticesPath(library->noticeFile)).find("LGPL"), std::string::npos);
    }
    // The AV1 decoder is inside libheif's DLL, the WebP decoder inside pixtool.
    const LibraryNotice* dav1d = LibraryWith(libraries, "libdav1d.a");
    ASSERT_NE(dav1d, nullptr);
    EXPECT_TRUE(dav1d->programs.count("libheif.dll"));
    const LibraryNotice* webp = LibraryWith(libraries, "libwebp.a");
    ASSERT_NE(webp, nullptr);
    EXPECT_TRUE(webp->programs.count("pixtool.exe"));
}

TEST(LibraryNotices, TheListSaysWhatTheIndependentJpegGroupsLicenceAsksForWhenTheirCodeIsIn) {
    const std::set<std::string> linked = ExternalFilesLinked(BinaryPath("saver/Images.scr.map"), PIX_DEPS_IN_BUILD);
    // The sentence is owed only if this library is really in the saver, so that is settled first
    // from the map.
    ASSERT_TRUE(linked.count("libjpeg.a"));
    const std::vector<LibraryNotice> libraries = ReadLibraryNotices(NoticesPath("Libraries.txt"));
    const LibraryNotice* jpeg = LibraryWith(libraries, "libjpeg.a");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_NE(TextOf(NoticesPath(jpeg->noticeFile)).find("Independent JPEG Group"), std::string::npos);
    std::istringstream list(TextOf(NoticesPath("Libraries.txt")));
    std::string line;
    bool said = false;
    // The sentence must fill a line by itself; a longer line that merely contains it does not
    // count.
    while (std::getline(list, line))
        said = said || line == "This software is based in part on the work of the Independent JPEG Group.";
    EXPECT_TRUE(said);
}

// libavcodec holds an inverse DCT of the Independent JPEG Group's: its notice carries their
// licence, which the list's line above answers.
TEST(LibraryNotices, FfmpegsNoticeCarriesTheIndependentJpegGroupsLicenceOfItsIdct) {
    EXPECT_NE(TextOf(BinaryPath(PIX_DEPS_IN_BUILD "bin/avcodec-59.dll.map")).find("jrevdct.o"), std::string::npos);
    const std::vector<LibraryNotice> libraries = ReadLibraryNotices(NoticesPath("Libraries.txt"));
    const LibraryNotice* ffmpeg = LibraryWith(libraries, "avcodec-59.dll");
    ASSERT_NE(ffmpeg, nullptr);
    const std::string notice = TextOf(NoticesPath(ffmpeg->noticeFile));
    EXPECT_NE(notice.find("libavcodec/jrevdct.c"), std::string::npos);
    EXPECT_NE(notice.find("of the Independent JPEG Group"), std::string::npos);
    EXPECT_NE(TextOf(NoticesPath("Libraries.txt"))
                  .find("This software is based in part on the work of the Independent JPEG Group."),
              std::string::npos);
}

}  // namespace

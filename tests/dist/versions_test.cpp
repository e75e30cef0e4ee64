#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dist/library_notices.h"
#include "tests/dist/library_versions.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"

// The distribution's Notices/Versions.txt against the build: each library's Debian version
// and patches are those of the source it was built from, and every advisory that
// docs/security.md says is fixed has its patch in the library that ships.

namespace {

std::string NoticesPath(const std::string& name) { return BinaryPath("dist/Notices/" + name); }

std::string TextIn(const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> LinesIn(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(TextIn(path));
    std::string line;
    while (std::getline(text, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// scripts/deps's record of each source it built: package -> the unpacked tree.
std::map<std::string, std::string> BuiltSources() {
    std::map<std::string, std::string> trees;
    for (const std::string& line : LinesIn(BinaryPath(PIX_DEPS_IN_BUILD "versions.tsv"))) {
        std::vector<std::string> fields;
        std::istringstream record(line);
        std::string field;
        while (std::getline(record, field, '\t')) fields.push_back(field);
        if (fields.size() == 5) trees[fields[0]] = WinePath(fields[4]);
    }
    return trees;
}

// "libheif (1.15.1-1+deb12u3) bookworm-security; urgency=high" -> "1.15.1-1+deb12u3"
std::string ChangelogVersion(const std::string& tree) {
    const std::vector<std::string> lines = LinesIn(tree + "\\debian\\changelog");
    if (lines.empty()) return "";
    const size_t open = lines[0].find('('), close = lines[0].find(')');
    return open < close && close != std::string::npos ? lines[0].substr(open + 1, close - open - 1) : "";
}

const LibraryVersion* VersionOf(const std::vector<LibraryVersion>& libraries, const std::string& package) {
    for (const LibraryVersion& library : libraries)
        if (library.package == package) return &library;
    return nullptr;
}

TEST(LibraryVersions, EveryLibraryInTheProgramsHasTheDebianVersionTheNoticesName) {
    const std::vector<LibraryNotice> notices = ReadLibraryNotices(NoticesPath("Libraries.txt"));
    const std::vector<LibraryVersion> versions = ReadLibraryVersions(NoticesPath("Versions.txt"));
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(versions.size(), notices.size());
    for (const LibraryNotice& notice : notices) {
        const LibraryVersion* version = VersionOf(versions, notice.package);
        ASSERT_NE(version, nullptr) << notice.package << " has no line in Versions.txt";
        EXPECT_EQ(version->version, notice.version) << notice.package;
    }
}

TEST(LibraryVersions, EachBuiltLibrarysVersionAndPatchesAreThoseOfTheSourceItWasBuiltFrom) {
    const std::vector<LibraryVersion> versions = ReadLibraryVersions(NoticesPath("Versions.txt"));
    const std::map<std::string, std::string> trees = BuiltSources();
    ASSERT_FALSE(trees.empty());
    for (const LibraryVersion& library : versions) {
        SCOPED_TRACE(library.package);
        const auto tree = trees.find(library.package);
        if (library.installed) {
            EXPECT_EQ(tree, trees.end()) << "built here, but said to be as Debian built it";
            continue;
        }
        ASSERT_NE(tree, trees.end());
        EXPECT_EQ(library.version, ChangelogVersion(tree->second));
        EXPECT_EQ(library.debianPatches, LinesIn(tree->second + "\\.pc\\applied-patches"));
        for (const std::string& patch : library.ourPatches) {
            SCOPED_TRACE(patch);
            const std::string text = TextIn(SourcePath("scripts/patches/" + patch));
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(TextIn(NoticesPath(patch)), text) << "not beside the list as it is in scripts/patches";
            // Each line the patch adds is in the file it patches, in the source that was built.
            std::istringstream lines(text);
            std::string line, patched;
            while (std::getline(lines, line)) {
                if (line.rfind("+++ b/", 0) == 0) {
                    std::string path = line.substr(6);
                    path = path.substr(0, path.find('\t'));
                    std::replace(path.begin(), path.end(), '/', '\\');
                    patched = TextIn(tree->second + "\\" + path);
                } else if (line.size() > 1 && line[0] == '+' && line.rfind("+++", 0) != 0) {
                    EXPECT_NE(patched.find(line.substr(1)), std::string::npos) << "not applied: " << line;
                }
            }
        }
    }
}

// The rows of docs/security.md's tables whose state names a patch: "| libheif | CVE-... |
// ... | fixed by Debian's `CVE-....patch` | ... |" -> the library and the patches named.
struct FixedAdvisory {
    std::string package, advisory;
    std::vector<std::string> patches;
};
std::vector<FixedAdvisory> AdvisoriesFixedByAPatch() {
    std::vector<FixedAdvisory> fixed;
    for (const std::string& line : LinesIn(SourcePath("docs/security.md"))) {
        if (line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|')) {
            const size_t first = cell.find_first_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first));
        }
        if (cells.size() < 4) continue;
        FixedAdvisory advisory{cells[0].substr(0, cells[0].find(' ')), cells[1].substr(0, cells[1].find(' ')), {}};
        const std::string& state = cells[3];
        for (size_t open = state.find('`'); open != std::string::npos; open = state.find('`', open + 1)) {
            const size_t close = state.find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string name = state.substr(open + 1, close - open - 1);
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".patch") == 0) advisory.patches.push_back(name);
            open = close;
        }
        if (!advisory.patches.empty()) fixed.push_back(advisory);
    }
    return fixed;
}

TEST(LibraryVersions, EveryAdvisoryTheSecurityNotesCallFixedHasItsPatchInTheLibraryThatShips) {
    const std::vector<LibraryVersion> versions = ReadLibraryVersions(NoticesPath("Versions.txt"));
    const std::vector<FixedAdvisory> fixed = AdvisoriesFixedByAPatch();
    ASSERT_FALSE(fixed.empty()) << "docs/security.md names no patch";
    for (const FixedAdvisory& advisory : fixed) {
        SCOPED_TRACE(advisory.package + " " + advisory.advisory);
        const LibraryVersion* library = VersionOf(versions, advisory.package);
        ASSERT_NE(library, nullptr) << "not in the programs";
        for (const std::string& patch : advisory.patches) {
            const bool applied =
                std::count(library->debianPatches.begin(), library->debianPatches.end(), patch) +
                    std::count(library->ourPatches.begin(), library->ourPatches.end(), patch) > 0;
            EXPECT_TRUE(applied) << patch << " is not applied to the source that was built";
        }
    }
}

}  // namespace

/*
 * Loads the settings record from a store kept in two maps, saves it to another, and compares what
 * went in with what came out. Extreme numbers, very long strings and empty strings are put into
 * the maps directly, as if they had been found in the registry. The last test leaves the store
 * aside and walks a long file list through NextListEntry, feeding each answer back in as the
 * current entry.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "saver/core/picture_order.h"
#include "saver/settings/saver_settings.h"
#include "tests/support/settings_values.h"

namespace {

// A registry section in memory, so that hostile values reach the settings record under
// the sanitizers without a registry.
class MapStore : public ProfileStore {
public:
    // Looks up with find, because operator[] would add the missing name and make it seem stored
    // from then on.
    int GetInt(const char* name, int defaultValue) override {
        const auto found = ints.find(name);
        return found == ints.end() ? defaultValue : found->second;
    }
    CString GetString(const char* name, const char* defaultValue) override {
        const auto found = strings.find(name);
        return found == strings.end() ? CString(defaultValue) : CString(found->second);
    }
    void WriteInt(const char* name, int value) override { ints[name] = value; }
    void WriteString(const char* name, const char* value) override { strings[name] = value; }

    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

const SettingsEnvironment kDesktop{1024, 768, "Add your own personal message!"};

class HostileNumbers : public ::testing::TestWithParam<int> {};

// Every integer value at an extreme loads and saves back unchanged (bytes keep their low
// eight bits), with no overflow anywhere on the way.
TEST_P(HostileNumbers, EveryIntegerRoundTrips) {
    MapStore store;
    for (const std::string& name : NumberSettingNames()) store.ints[name] = GetParam();
    SaverSettings settings;
    LoadSaverSettings(settings, store, kDesktop);
    // Saving goes to a fresh store, so a setting that is not written back cannot be hidden by the
    // value it was loaded from.
    MapStore saved;
    SaveSaverSettings(settings, saved);
    for (const auto& [name, value] : store.ints) {
        const bool isByte = name == "Italic" || name == "Underline" || name == "PitchAndFamily" || name == "CharSet";
        // at() throws when a name was never saved, which fails the test. For the four byte
        // settings -1 comes back as 255 and INT_MIN as 0, while 99 stays 99.
        EXPECT_EQ(saved.ints.at(name), isByte ? (value & 0xFF) : value) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Extremes, HostileNumbers, ::testing::Values(INT_MIN, -1, 0, 99, INT_MAX));

TEST(HostileStrings, HugeAndEmptyStringsLoadWholeAndTheFaceNameIsCut) {
    MapStore store;
    const std::string huge(100000, 'x');
    for (const char* name : {"PersonalMessage", "Files", "Current File", "Last Dir", "Directory"}) {
        store.strings[name] = huge;
    }
    store.strings["FaceName"] = huge;
    SaverSettings settings;
    LoadSaverSettings(settings, store, kDesktop);
    EXPECT_EQ(settings.Files.GetLength(), 100000);
    // lfFaceName holds 32 characters, so 31 remain beside the terminator.
    EXPECT_EQ(std::string(settings.TickerFont.lfFaceName), huge.substr(0, 31));

    // The same settings record is loaded again, so the empty strings must replace the long ones. A
    // stored empty string is a value, not a missing one.
    store.strings.clear();
    for (const char* name : {"PersonalMessage", "Files", "Current File", "FaceName"}) store.strings[name] = "";
    LoadSaverSettings(settings, store, kDesktop);
    EXPECT_EQ(settings.Files, "");
    EXPECT_STREQ(settings.TickerFont.lfFaceName, "");
}

TEST(HostileStrings, FileListOfFiveThousandEntriesIsWalkedInOrderAndWraps) {
    CString files;
    // Counting from 100000 keeps all the names at six digits, from 100000 to 104999.
    for (int i = 0; i < 5000; ++i) files += CString("C:\\P\\") + std::to_string(100000 + i).c_str() + ".pix|";
    CString current;
    // An empty current entry yields the first one, so the walk needs no special start.
    for (int i = 0; i < 5000; ++i) {
        current = NextListEntry(files, current);
        ASSERT_EQ(current, CString("C:\\P\\") + std::to_string(100000 + i).c_str() + ".pix") << i;
    }
    EXPECT_EQ(NextListEntry(files, current), "C:\\P\\100000.pix");
}

}  // namespace

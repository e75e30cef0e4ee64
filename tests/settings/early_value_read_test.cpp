/*
 * Checks that a registry value whose read was begun early comes out as the ordinary profile read
 * gives it, and that the early result is refused once the key has changed. The tests write the
 * value through app, call Begin to start the read and then Take its result, which works once. A
 * true return with found FALSE means there is no string of that name; a false return means the
 * registry must be read afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app.h"
#include "saver/settings/early_value_read.h"
#include "saver/settings/registry_profile_store.h"

namespace {

constexpr char kCompany[] = "Pix Early Read Test";
// Must end in the text of kCompany, or the clean-up would delete another key than the one app
// uses.
constexpr char kCompanyPath[] = "Software\\Pix Early Read Test";

class EarlyRead : public ::testing::Test {
protected:
    // Also deleted before the test, in case an interrupted run left values behind.
    void SetUp() override {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyPath);
        app.SetRegistryKey(kCompany);
    }
    void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyPath); }

    void SetDword(const char* name, DWORD value) {
        const UniqueRegKey key(app.GetSectionKey(kSettingsSection));
        ::RegSetValueExA(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    }
    // The pointer stays owned by early and is good until the next Begin, which replaces the
    // object.
    EarlyValueRead* Begin() {
        early = std::make_unique<EarlyValueRead>(app.GetSectionKey(kSettingsSection), kFilesValue);
        return early.get();
    }

    CWinApp app{"Early Read App"};
    std::unique_ptr<EarlyValueRead> early;
};

struct StoredCase {
    const char* what;
    std::string files;
};

// Names in the code page beyond ASCII, as the system converts them for the byte-character
// calls, and a list long enough to be read while the window is made.
const StoredCase kStoredCases[] = {
    {"a short list", "C:\\P.pix|C:\\Q.pix|"},
    {"an empty list", ""},
    {"names beyond ASCII", "C:\\Bilder\\M\xfcller \xe9t\xe9.pix|C:\\\xc6gir\\\xd8ya.pix|"},
    {"a long list", std::string(300000, 'p') + "|C:\\last.pix|"},
};

TEST_F(EarlyRead, GivesTheStoredListAsTheProfileReadsIt) {
    for (const StoredCase& c : kStoredCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.WriteProfileString(kSettingsSection, kFilesValue, c.files.c_str()));
        BOOL found = FALSE;
        CString value;
        ASSERT_TRUE(Begin()->Take(found, value));
        EXPECT_TRUE(found);
        EXPECT_EQ(value, app.GetProfileString(kSettingsSection, kFilesValue, "default"));
        // Checked against the written text as well, since both ways of reading could be wrong
        // alike.
        EXPECT_EQ(value.str(), c.files);
        EXPECT_FALSE(early->Take(found, value)) << "taken twice";
    }
}

TEST_F(EarlyRead, AMissingOrNonStringListIsFoundMissing) {
    // Starts as TRUE, so the FALSE below must come from Take.
    BOOL found = TRUE;
    CString value = "untouched";
    ASSERT_TRUE(Begin()->Take(found, value));
    EXPECT_FALSE(found);
    SetDword(kFilesValue, 7);
    found = TRUE;
    ASSERT_TRUE(Begin()->Take(found, value));
    EXPECT_FALSE(found);
    // The early read answers "missing", and the store must turn that into the caller's default.
    RegistryProfileStore store(app, Begin());
    EXPECT_EQ(store.GetString(kFilesValue, "default"), "default");
}

// A value of the key written after the read began, the list or any other, is refused, and
// the store then reads the registry as it stands.
TEST_F(EarlyRead, AChangeAfterTheStartIsReadAgain) {
    const char* const changed[] = {kFilesValue, "Change"};
    for (const char* name : changed) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(app.WriteProfileString(kSettingsSection, kFilesValue, "C:\\old.pix|"));
        Begin();
        if (name == kFilesValue) ASSERT_TRUE(app.WriteProfileString(kSettingsSection, kFilesValue, "C:\\new.pix|"));
        else SetDword(name, 2);
        BOOL found = FALSE;
        CString value;
        EXPECT_FALSE(early->Take(found, value));
        // A second read is overtaken by a write too, but this one goes to the store untaken: the
        // store itself must notice and return the newest list.
        Begin();
        ASSERT_TRUE(app.WriteProfileString(kSettingsSection, kFilesValue, "C:\\newest.pix|"));
        RegistryProfileStore store(app, early.get());
        EXPECT_EQ(store.GetString(kFilesValue, ""), "C:\\newest.pix|");
    }
}

TEST_F(EarlyRead, WithoutAKeyNothingIsTaken) {
    EarlyValueRead none(nullptr, kFilesValue);
    BOOL found = FALSE;
    CString value;
    EXPECT_FALSE(none.Take(found, value));
}

}  // namespace

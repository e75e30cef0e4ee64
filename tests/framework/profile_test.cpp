#include <gtest/gtest.h>

#include "framework/app.h"
#include "framework/win_handles.h"

#include <string>
#include <type_traits>

namespace {

constexpr char kKey[] = "Software\\Pix Framework Test";

class ProfileTest : public ::testing::Test {
protected:
    // The key is deleted before use as well as afterwards, because a run that died before TearDown
    // leaves its values behind. The result is ignored, since normally there is nothing to delete.
    void SetUp() override {
        ::RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
        app.SetRegistryKey("Pix Framework Test");
    }
    void TearDown() override { ::RegDeleteTreeA(HKEY_CURRENT_USER, kKey); }
    CWinApp app{"Profile App"};
};

TEST_F(ProfileTest, ValuesLiveUnderCompanyApplicationAndSection) {
    EXPECT_TRUE(app.WriteProfileInt("Section", "Number", -24));
    EXPECT_TRUE(app.WriteProfileString("Section", "Text", "hello"));
    UniqueRegKey key;
    HKEY raw = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Pix Framework Test\\Profile App\\Section", 0, KEY_READ,
                              &raw),
              ERROR_SUCCESS);
    key.reset(raw);
    DWORD type = 0, value = 0, size = sizeof(value);
    ASSERT_EQ(::RegQueryValueExA(key.get(), "Number", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    // A REG_DWORD is unsigned, so -24 is stored as 4294967272; the cast back to int restores the
    // sign.
    EXPECT_EQ(static_cast<int>(value), -24);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Section", "Number", 0)), -24);
    EXPECT_EQ(app.GetProfileString("Section", "Text", "default"), "hello");
}

TEST_F(ProfileTest, MissingValuesGiveTheDefault) {
    EXPECT_EQ(app.GetProfileInt("Section", "Missing", 30), 30u);
    EXPECT_EQ(app.GetProfileString("Section", "Missing", "fallback"), "fallback");
    EXPECT_EQ(app.GetProfileString("Section", "Missing"), "");
}

// Every string comes back whole, from the empty one to one that is the key's longest value
// (read in one go) and beside it; a value of another kind gives the default.
TEST_F(ProfileTest, StringsOfEveryLengthReadBackWhole) {
    const std::string values[] = {"", "x", "caf\xc3\xa9 \xc3\xa0 la carte", std::string(100000, 'p') + "|end",
                                  std::string(99999, 'q')};
    int index = 0;
    for (const std::string& value : values) {
        const std::string name = "Text" + std::to_string(index++);
        ASSERT_TRUE(app.WriteProfileString("Section", name.c_str(), value.c_str()));
    }
    EXPECT_TRUE(app.WriteProfileInt("Section", "Number", 5));
    index = 0;
    for (const std::string& value : values) {
        const std::string name = "Text" + std::to_string(index++);
        EXPECT_EQ(app.GetProfileString("Section", name.c_str(), "default").str(), value) << name;
    }
    EXPECT_EQ(app.GetProfileString("Section", "Number", "default"), "default");
}

// Strings stored by other programs, as raw bytes: without a terminator, or with a NUL
// inside (read up to it, as a C string).
TEST_F(ProfileTest, StringsStoredWithoutTerminatorOrWithANulRead) {
    struct Stored {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    const Stored stored[] = {
        {"Bare", "C:\\P.pix|", "C:\\P.pix|"},
        {"Inner", std::string("C:\\P.pix|\0C:\\Q.pix|", 20), "C:\\P.pix|"},
        {"Accented", "\xc3\x86gir \xc3\x98ya", "\xc3\x86gir \xc3\x98ya"},
    };
    ASSERT_TRUE(app.WriteProfileInt("Section", "Number", 1));
    const UniqueRegKey section(app.GetAppRegistryKey());
    HKEY raw = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(section.get(), "Section", 0, KEY_SET_VALUE, &raw), ERROR_SUCCESS);
    const UniqueRegKey key(raw);
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(::RegSetValueExA(key.get(), s.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(s.bytes.data()),
                                   static_cast<DWORD>(s.bytes.size())),
                  ERROR_SUCCESS);
        EXPECT_EQ(app.GetProfileString("Section", s.name, "default"), s.expected);
    }
}

TEST(UniqueHandleTest, MovesOwnershipAndClosesOnce) {
    HGDIOBJ brush = ::CreateSolidBrush(RGB(1, 2, 3));
    UniqueGdiObject first(brush);
    UniqueGdiObject second(std::move(first));
    // Reading the moved-from owner is deliberate: it must be empty, or both owners would delete
    // the same brush.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), brush);
    second.reset();
    EXPECT_EQ(::GetObjectType(brush), 0u);  // deleted
    static_assert(!std::is_copy_constructible<UniqueGdiObject>::value, "owners never copy");
}

}  // namespace

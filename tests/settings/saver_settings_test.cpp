#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/app.h"
#include "saver/settings/registry_profile_store.h"
#include "saver/settings/saver_settings.h"
#include "tests/support/registry_fixture.h"

namespace {

// Settings read and written through the real registry key of the test prefix.
class SettingsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteSaverKey();
        // Needed before a RegistryProfileStore is used, since it sets the key that app reads and
        // writes.
        app.SetRegistryKey(kCompanyKey);
    }
    void TearDown() override { DeleteSaverKey(); }

    // The desktop size and the default message are handed in, so results do not depend on the
    // screen or language of the machine running the test.
    SaverSettings Load(int desktopWidth = 1024, int desktopHeight = 768) {
        SaverSettings settings;
        RegistryProfileStore store(app);
        LoadSaverSettings(settings, store, SettingsEnvironment{desktopWidth, desktopHeight, "Add your own personal message!"});
        return settings;
    }

    CWinApp app{kProductTitle};
};

TEST_F(SettingsRegistryTest, DefaultsWithNoKey) {
    const SaverSettings s = Load();
    EXPECT_EQ(s.TickerFont.lfHeight, -24);
    EXPECT_EQ(s.TickerFont.lfWeight, 400);
    // Kept as 255 and not reduced to 1; the full save below expects the same number in the
    // registry.
    EXPECT_EQ(s.TickerFont.lfItalic, 255);
    EXPECT_EQ(s.TickerFont.lfUnderline, 0);
    EXPECT_EQ(s.TickerFont.lfPitchAndFamily, 34);
    EXPECT_EQ(s.TickerFont.lfCharSet, 1);
    EXPECT_STREQ(s.TickerFont.lfFaceName, "Arial");
    EXPECT_EQ(s.PersonalMessage, "Add your own personal message!");
    EXPECT_EQ(s.DateFormat, 0);
    EXPECT_EQ(s.TimeFormat, 0);
    EXPECT_EQ(s.UseExtension, 0);
    EXPECT_EQ(s.UsePath, 0);
    EXPECT_EQ(s.UseMovement, 0);
    EXPECT_EQ(s.ShowDate, 1);
    EXPECT_EQ(s.ShowMillenniumCountDown, 0);
    EXPECT_EQ(s.ShowTime, 1);
    EXPECT_EQ(s.ShowElapsedTime, 0);
    EXPECT_EQ(s.ShowFileName, 1);
    EXPECT_EQ(s.ShowPersonalMessage, 0);
    EXPECT_EQ(s.ShowTicker, 1);
    // 65535 is 0x00FFFF, which as a COLORREF is red 255, green 255, blue 0: yellow.
    EXPECT_EQ(s.FontColor, 65535u);
    EXPECT_EQ(s.Change, 1);
    EXPECT_EQ(s.DirChangeMode, 0);
    EXPECT_EQ(s.ChangeTime, 30);
    EXPECT_EQ(s.Stretch, 0);
    EXPECT_EQ(s.RandomSpeed, 30);
    EXPECT_EQ(s.FloatSpeed, 100);
    // Four fifths of the desktop, rounded down: 1024 * 0.8 = 819.2 and 768 * 0.8 = 614.4.
    EXPECT_EQ(s.MaxWidth, 819);
    EXPECT_EQ(s.MaxHeight, 614);
    EXPECT_EQ(s.Movement, 0);
    EXPECT_EQ(s.Files, "");
    EXPECT_EQ(s.CurrentFile, "");
    EXPECT_EQ(s.LastDir, "");
    EXPECT_EQ(s.Directory, "");
    EXPECT_EQ(s.FileMode, 0);
    EXPECT_EQ(s.EnableTransitionEffect, 1);
    EXPECT_EQ(s.AutoTransitionEffect, 1);
    EXPECT_EQ(s.CurrentTransitionEffect, 3);
    EXPECT_EQ(s.BackColor, 0u);
    EXPECT_EQ(s.BackColorChange, 0);
    EXPECT_EQ(s.LeaveTails, 0);
}

TEST_F(SettingsRegistryTest, MaximumSizeDefaultsFollowTheDesktop) {
    // Another shape of desktop shows that each limit follows its own side: 1280 gives 1024, and
    // 1024 gives 819.
    const SaverSettings s = Load(1280, 1024);
    EXPECT_EQ(s.MaxWidth, 1024);
    EXPECT_EQ(s.MaxHeight, 819);
}

TEST_F(SettingsRegistryTest, FullSaveWritesEveryValueWithItsType) {
    SaverSettings s = Load();
    RegistryProfileStore store(app);
    SaveSaverSettings(s, store);
    ASSERT_EQ(SettingsValueCount(), 46);
    const std::map<std::string, DWORD> strings = {
        {"FaceName", REG_SZ}, {"PersonalMessage", REG_SZ}, {"Files", REG_SZ},
        {"Current File", REG_SZ}, {"Last Dir", REG_SZ}, {"Directory", REG_SZ}, {"Photo Folders", REG_SZ}};
    for (int i = 0; i < SettingsValueCount(); ++i) {
        const char* name = SettingsValueName(i);
        DWORD type = 0;
        ASSERT_TRUE(SaverValueExists(name, &type)) << name;
        EXPECT_EQ(type, strings.count(name) ? REG_SZ : static_cast<DWORD>(REG_DWORD)) << name;
    }
    DWORD italic = 0;
    ASSERT_TRUE(ReadSaverDword("Italic", &italic));
    EXPECT_EQ(italic, 255u);
    DWORD height = 0;
    ASSERT_TRUE(ReadSaverDword("Height", &height));
    EXPECT_EQ(static_cast<int>(height), -24);
}

TEST_F(SettingsRegistryTest, ValuesAreInTableOrder) {
    const char* expected[] = {"Height", "Weight", "Italic", "Underline", "PitchAndFamily", "CharSet", "FaceName",
                              "PersonalMessage", "DateFormat", "TimeFormat", "UseExtension", "UsePath",
                              "UseMovement", "ShowDate", "ShowMillenniumCountDown", "ShowTime",
                              "ShowElapsedTime", "ShowFileName", "ShowPersonalMessage", "ShowTicker",
                              "FontColor", "Change", "DirChangeMode", "ChangeTime", "Stretch", "RandomSpeed",
                              "FloatSpeed", "MaxWidth", "MaxHeight", "Movement", "Files", "Current File",
                              "Last Dir", "Directory", "FileMode", "EnableTransitionEffect",
                              "AutoTransitionEffect", "CurrentTransitionEffect", "BackColor",
                              "BackColorChange", "LeaveTails", "PicturesOnEveryMonitor", "ListChangeMode",
                              "Photo Folders", "Photo Subfolders", "Photos While Running"};
    ASSERT_EQ(SettingsValueCount(), static_cast<int>(sizeof(expected) / sizeof(expected[0])));
    for (int i = 0; i < SettingsValueCount(); ++i) EXPECT_STREQ(SettingsValueName(i), expected[i]);
}

// A DWORD put in the registry under name, and the byte that the font field should then hold.
struct ByteCase {
    const char* name;
    DWORD stored;
    BYTE expected;
};

TEST_F(SettingsRegistryTest, FontBytesKeepTheirLowEightBits) {
    // The upper bits are dropped, not clamped: 300 is 0x12C, whose low byte 0x2C is 44, and 256
    // leaves 0.
    const ByteCase cases[] = {{"Italic", 300, 44}, {"Italic", 1, 1}, {"Underline", 0x1FF, 0xFF},
                              {"PitchAndFamily", 0xFFFFFFFF, 0xFF}, {"CharSet", 256, 0}};
    for (const ByteCase& c : cases) {
        // Starts each case from an empty key, so the value of the case before cannot play a part.
        DeleteSaverKey();
        WriteSaverDword(c.name, c.stored);
        const SaverSettings s = Load();
        // Lets a case pick its font field by value name; at() throws if a case uses a name that is
        // not listed.
        const std::map<std::string, BYTE> got = {{"Italic", s.TickerFont.lfItalic},
                                                 {"Underline", s.TickerFont.lfUnderline},
                                                 {"PitchAndFamily", s.TickerFont.lfPitchAndFamily},
                                                 {"CharSet", s.TickerFont.lfCharSet}};
        EXPECT_EQ(got.at(c.name), c.expected) << c.name << " " << c.stored;
    }
}

TEST_F(SettingsRegistryTest, LongFaceNameKeepsItsFirst31Characters) {
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    WriteSaverString("FaceName", forty);
    const SaverSettings s = Load();
    // lfFaceName has room for 32 characters, one of them the closing zero, so 31 of the 40 remain.
    EXPECT_EQ(std::string(s.TickerFont.lfFaceName), forty.substr(0, 31));
}

TEST_F(SettingsRegistryTest, CurrentFileAndUnusedValuesSurviveLoadSaveRoundTrip) {
    WriteSaverString("Current File", "C:\\WINDOWS\\Orin_Pix\\Alpine Lake.pix");
    WriteSaverDword("BackColorChange", 7);
    // All bits set does not fit a positive int; the same 32 bits must come back, so neither
    // loading nor saving may limit the value.
    WriteSaverDword("LeaveTails", 0xFFFFFFFF);
    WriteSaverString("PersonalMessage", "Hello");
    SaverSettings s = Load();
    RegistryProfileStore store(app);
    // Saving writes the whole table, so a value that loading had dropped would be overwritten here
    // with its default.
    SaveSaverSettings(s, store);
    std::string current;
    ASSERT_TRUE(ReadSaverString("Current File", &current));
    EXPECT_EQ(current, "C:\\WINDOWS\\Orin_Pix\\Alpine Lake.pix");
    DWORD value = 0;
    ASSERT_TRUE(ReadSaverDword("BackColorChange", &value));
    EXPECT_EQ(value, 7u);
    ASSERT_TRUE(ReadSaverDword("LeaveTails", &value));
    EXPECT_EQ(value, 0xFFFFFFFFu);
    std::string message;
    ASSERT_TRUE(ReadSaverString("PersonalMessage", &message));
    EXPECT_EQ(message, "Hello");
}

TEST_F(SettingsRegistryTest, ValueOfTheWrongTypeGivesTheDefault) {
    // Digits in a string are not converted: the result is the default 30, not 45.
    WriteSaverString("ChangeTime", "45");
    WriteSaverDword("Files", 5);
    const SaverSettings s = Load();
    EXPECT_EQ(s.ChangeTime, 30);
    EXPECT_EQ(s.Files, "");
}

TEST_F(SettingsRegistryTest, VeryLongStringLoadsWhole) {
    // Long enough to show a list cut off at a buffer of fixed size.
    const std::string huge(100000, 'x');
    WriteSaverString("Files", huge);
    const SaverSettings s = Load();
    EXPECT_EQ(s.Files.GetLength(), 100000);
}

}  // namespace

/*
 * Starts the saver with "/s" on registry values that are out of range, empty, oversized or point
 * nowhere, and judges it from outside by its window, its pixels and its exit code. HostileCases
 * builds the table of states; the suite setup makes two picture files once, and SetUp writes a
 * plain baseline that the values of the case then overwrite. The test body depends on its order:
 * find the window, let time pass, probe it, look at the screen, press a key, then read back the
 * values. All cases use the same saver key, so they cannot run side by side.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "saver/imagelib/image_impl.h"
#include "saver/settings/saver_settings.h"
#include "tests/support/pix_pictures.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/saver_runner.h"
#include "tests/support/screen.h"
#include "tests/support/settings_values.h"
#include "tests/support/wine_paths.h"

namespace {

// One registry state the saver must survive: it starts full screen, keeps answering, shows
// what it can, ends on a key and leaves its key readable.
struct HostileCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    std::vector<std::pair<std::string, DWORD>> numbers;
    std::vector<std::pair<std::string, std::string>> strings;
    // Whether something must be visible: a picture, the ticker or the status text.
    bool mustDraw = true;
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.name; }

// Sets all number settings to one value at once. mustDraw is false, so these cases check only that
// the saver runs, answers and ends, not that anything is visible.
HostileCase EveryInteger(const char* name, DWORD value) {
    HostileCase c{name, {}, {}, false};
    for (const std::string& valueName : NumberSettingNames()) c.numbers.push_back({valueName, value});
    return c;
}

// The registry stores unsigned numbers: this one is 0x80000000, which reads as -2147483648 once it
// is taken as an int.
const DWORD kMinInt = static_cast<DWORD>(INT_MIN);
const DWORD kMinusOne = 0xFFFFFFFFu;

// The pictures every case starts from: two real ones in the list.
class HostileSettingsTest : public ::testing::TestWithParam<HostileCase> {
protected:
    static void SetUpTestSuite() {
        folder = new std::string(ScratchDir("hostile-pictures"));
        for (int i = 0; i < 2; ++i) pictures.push_back(MakePicture(*folder + "\\picture" + std::to_string(i)));
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    // A 160 x 120 colour picture file, packed from a JPEG file.
    static std::string MakePicture(const std::string& base) {
        CJpegImageImpl jpeg("");
        EXPECT_GT(jpeg.Create(160, 120, 24, -1), 0);
        // A gradient that stays within a byte: y * 2 reaches 238 and 255 - x falls to 96. Pixel
        // (10, 20) is red 10, green 40, blue 245, so a shown picture has many colours.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) jpeg.SetPixelRGB(x, y, BYTE(x), BYTE(y * 2), BYTE(255 - x));
        EXPECT_TRUE(jpeg.Write((base + ".jpg").c_str()));
        EXPECT_TRUE(PackPicture(base + ".jpg", base + ".pix"));
        return base + ".pix";
    }

    // The order matters: clear the key, write the baseline, then the case. ChangeTimeHuge thus
    // replaces the 1 written here, and FilesEmpty replaces the picture list, while the other cases
    // keep both pictures.
    void SetUp() override {
        DeleteSaverKey();
        WriteSaverString("Files", pictures[0] + "|" + pictures[1] + "|");
        WriteSaverDword("ChangeTime", 1);
        for (const auto& [name, value] : GetParam().numbers) WriteSaverDword(name.c_str(), value);
        for (const auto& [name, value] : GetParam().strings) WriteSaverString(name.c_str(), value);
        SendMouseMoveTo(512, 384);
    }
    void TearDown() override { DeleteSaverKey(); }

    static std::string* folder;
    static std::vector<std::string> pictures;
    SaverRunner runner{"hostile", {}};
};

std::string* HostileSettingsTest::folder = nullptr;
std::vector<std::string> HostileSettingsTest::pictures;

// Counts the pixels equal to the top left one. On a blank screen that is the whole area, so the
// result is false; a single differing pixel makes it true.
bool ScreenHasMoreThanOneColour(HWND window) {
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    const PixelCapture capture(window, screen);
    return capture.Count(capture.At(0, 0)) < capture.Width() * capture.Height();
}

TEST_P(HostileSettingsTest, StartsShowsWhatItCanEndsOnAKeyAndLeavesTheKeyReadable) {
    ASSERT_TRUE(runner.Start("/s"));
    HWND window = runner.WaitForFullScreenWindow(15000);
    ASSERT_NE(window, nullptr) << "no full-screen window";
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rect.bottom - rect.top, ::GetSystemMetrics(SM_CYSCREEN));

    // Two picture changes' worth of running; the window must keep answering messages.
    PumpMessagesFor(2500);
    // Checked before the message is sent, because a saver that had ended would otherwise be
    // reported as one that does not answer.
    ASSERT_TRUE(runner.Process().IsRunning()) << "the saver ended by itself";
    DWORD_PTR answer = 0;
    // WM_NULL asks for nothing, so success means only that the window's thread took the message
    // within three seconds.
    EXPECT_TRUE(::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 3000, &answer)) << "not answering";
    if (GetParam().mustDraw) {
        EXPECT_TRUE(ScreenHasMoreThanOneColour(window)) << "nothing is shown";
    }

    SendKey(VK_SPACE);
    // Starts as a failure code, so an exit code that is not filled in cannot pass for 0.
    DWORD exitCode = 1;
    ASSERT_TRUE(runner.WaitForExit(10000, &exitCode)) << "a key did not end it";
    EXPECT_EQ(exitCode, 0u);

    // Values that are absent are skipped. The stored type picks the reader, and whatever is not
    // REG_SZ has to read as a number.
    for (int i = 0; i < SettingsValueCount(); ++i) {
        const char* name = SettingsValueName(i);
        DWORD type = 0;
        if (!SaverValueExists(name, &type)) continue;
        if (type == REG_SZ) {
            std::string text;
            EXPECT_TRUE(ReadSaverString(name, &text)) << name;
        } else {
            DWORD number = 0;
            EXPECT_TRUE(ReadSaverDword(name, &number)) << name;
        }
    }
}

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases = {EveryInteger("EveryIntegerMostNegative", kMinInt),
                                      EveryInteger("EveryIntegerMinusOne", kMinusOne),
                                      EveryInteger("EveryIntegerHuge", INT_MAX)};
    // Here one value is bad at a time and the rest stay at the baseline, so something must be
    // visible.
    const char* ranged[] = {"ChangeTime", "MaxWidth", "MaxHeight", "FloatSpeed", "RandomSpeed", "Movement",
                            "DateFormat", "TimeFormat", "Height", "Weight", "Change", "DirChangeMode"};
    for (const char* name : ranged) {
        cases.push_back({std::string(name) + "Negative", {{name, kMinInt}}, {}, true});
        cases.push_back({std::string(name) + "Huge", {{name, INT_MAX}}, {}, true});
    }
    // Each code runs twice: with AutoTransitionEffect written as 0, and with that value absent
    // from the freshly cleared key.
    for (const DWORD code : {kMinusOne, DWORD(99)}) {
        const std::string suffix = code == kMinusOne ? "MinusOne" : "99";
        cases.push_back({"EffectCode" + suffix, {{"CurrentTransitionEffect", code}, {"AutoTransitionEffect", 0}}, {}, true});
        cases.push_back({"EffectCodeAuto" + suffix, {{"CurrentTransitionEffect", code}}, {}, true});
    }
    const std::string huge(100000, 'x');
    for (const char* name : {"FaceName", "PersonalMessage", "Current File", "Last Dir", "Directory"}) {
        // Test names cannot contain spaces, so the two value names that have one get a joined
        // form; the registry still gets the real name.
        const std::string clean = std::string(name) == "Current File" ? "CurrentFile"
                                  : std::string(name) == "Last Dir"   ? "LastDir"
                                                                      : name;
        cases.push_back({clean + "Empty", {{"ShowPersonalMessage", 1}}, {{name, ""}}, true});
        cases.push_back({clean + "Huge", {{"ShowPersonalMessage", 1}}, {{name, huge}}, true});
    }
    // The cases from here to FilesOfFiveThousandEntries replace the baseline list, so what they
    // require on the screen cannot come from the two pictures.
    cases.push_back({"FilesEmpty", {}, {{"Files", ""}}, true});
    cases.push_back({"FilesHuge", {}, {{"Files", huge}}, true});
    std::string many;
    // Comes to 133890 characters: 23 fixed ones in each of 5000 entries, plus 18890 digits.
    for (int i = 0; i < 5000; ++i) many += "C:\\nowhere\\picture" + std::to_string(i) + ".pix|";
    cases.push_back({"FilesOfFiveThousandEntries", {}, {{"Files", many}}, true});
    cases.push_back({"DirectoryThatDoesNotExist", {{"FileMode", 1}}, {{"Directory", "C:\\no\\such\\folder"}}, true});
    cases.push_back({"DirectoryThatIsAFile", {{"FileMode", 1}}, {{"Directory", "C:\\windows\\win.ini"}}, true});
    cases.push_back({"DirectoryRandomThatDoesNotExist", {{"FileMode", 1}, {"DirChangeMode", 1}},
                     {{"Directory", "C:\\no\\such\\folder"}}, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Registry, HostileSettingsTest, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
